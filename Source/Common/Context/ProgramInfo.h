#pragma once

// The description of this program: identifier, titles, edition, version, file
// extension, file-dialog filters and the paths of its update files. It is filled
// from the maker's product table at start-up, and it gives Qt the organisation
// and application names under which every setting of the program is stored.

#include <QJsonObject>
#include <QString>

#include "Common/Context/MVersion.h"
#include "Common/ObjectModel/CString.h"

class ProgramInfo
{
public:
    ProgramInfo();

    // Fills the record for this program and names the settings store.
    void initialize();
    // Applies one row of the product table and builds the filters.
    void setProduct(int productId);
    // The two-letter code of the product; empty for an identifier outside 1 to 7.
    CString productCode() const;
    // The program as the online platform wants to know it.
    QJsonObject toJson() const;
    // The version as the teacher reads it, in the About box and after
    // --version alike (major.minor.build).
    QString versionText() const;

    qint32 productId = 0;
    CString title;
    QString titleText;
    CString shortTitle;
    QString shortTitleText;
    CString edition;
    QString editionText;
    MVersion version;
    QString openFilter;
    QString saveFilter;
    QString extension;
    QString updateFilePath;
    QString updatePagePath;
};
