#pragma once

// MMFCDocument: the reader of the two older worksheet forms. Version 1 is a
// plain archive of the worksheet's fields; version 2 is the four magic numbers
// followed by an uncompressed named-value list. Nothing is ever written in
// these forms. MDocument::loadLegacy runs this reader first on every load and,
// when it succeeds, moves the result into the worksheet.

#include "Common/ObjectModel/CObList.h"
#include "Common/ObjectModel/MExtent.h"

class MSerializeHelper;

class MMFCDocument : public CObject
{
    PLETHIC_REGISTERED_CLASS(MMFCDocument)

public:
    MMFCDocument();
    ~MMFCDocument() override;
    MMFCDocument(const MMFCDocument&) = delete;
    MMFCDocument& operator=(const MMFCDocument&) = delete;

    // Reads either form from the archive's position. False when the data is
    // neither (a current-format file fails here silently) or is damaged.
    // MLoadingFutureVersionException is left to the caller.
    bool load(CArchive& ar, bool silent, bool suppressNotice);

    // Set once the data is known to be of the version-2 form (the magic
    // numbers and serial version 1): a failure after that is a damaged older
    // file, not a file of another form.
    bool version2Form = false;

    // Owned question sets, in worksheet order.
    CObList sets;
    qint32 answersRevealed = 0;
    qint32 startNum = 1;
    CSize physicalPageSize;
    CSize pageSize;
    qint16 paperSizeCode = 1;
    // 2 = landscape.
    qint16 orientation = 1;
    CRect desiredMargins;
    CRect minMargins;
    CString Subtitle;
    CString Title;
    CString NameLabel;
    CString DateLabel;
    CString PeriodLabel;
    CString AdditionalLabel;
    qint32 docVersion = 1;
    qint32 IncludeNameLine = 0;
    qint32 IncludeDateLine = 0;
    qint32 IncludePeriodLine = 0;
    qint32 IncludeAdditionalField = 0;
    qint32 IncludeVersion = 0;

private:
    void loadVersion1(CArchive& ar);
    bool loadVersion2(CArchive& ar, const char* source, int level, bool showNotice);
    void readNamedFields(MSerializeHelper& values);
    void deleteSets();
};

// Moves the question sets of a list read from a file into 'out', after checking
// that every element is a distinct question set. False for anything else: the
// file is damaged; the sets found are then deleted and 'out' is left alone.
bool takeQuestionSets(CObList& list, CObList& out);

// Takes the set list out of named values ("GenericList" OBJECT, which every
// save of the current form and of the version-2 form writes, an empty
// worksheet's an empty list) and moves its sets into 'out'. Raises
// MArchiveUnexpectedTagType when it is missing (the sets are lost, not
// absent), is not a list, or holds anything but distinct question sets.
void takeSetListValue(MSerializeHelper& values, CObList& out);
