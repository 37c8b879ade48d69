#include "Common/Context/ProgramInfo.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "Common/Context/MAppContext.h"

namespace {

const int kThisProduct = 5;
const char* const kEdition = QT_TRANSLATE_NOOP("ProgramInfo", "Teacher Edition");
const char* const kOrganisation = "Orvel Software";
const char* const kOrganisationDomain = "orvel.example";

struct ProductRow
{
    const char* title;
    const char* shortTitle;
    const char* code;
    const char* extension;
    // Empty for the products that never used an older extension.
    const char* olderExtension;
    const char* updateFilePath;
    const char* updatePagePath;
};

// The maker's programs, identifiers 1 to 7; this program is row 5.
const ProductRow kProducts[7] = {
    {QT_TRANSLATE_NOOP("ProgramInfo", "Plethic Pre-Algebra"), QT_TRANSLATE_NOOP("ProgramInfo", "Pre-Algebra"),
     "ZP", "ov-zp", "", "/updates/Zp-X.txt", "/update/zpsingleupdates.html"},
    {QT_TRANSLATE_NOOP("ProgramInfo", "Plethic Algebra 1"), QT_TRANSLATE_NOOP("ProgramInfo", "Algebra 1"),
     "ZA", "ov-za", "za", "/updates/Za-X.txt", "/update/zasingleupdates.html"},
    {QT_TRANSLATE_NOOP("ProgramInfo", "Plethic Geometry"), QT_TRANSLATE_NOOP("ProgramInfo", "Geometry"), "ZG",
     "ov-zg", "zg", "/updates/Zg-X.txt", "/update/zgsingleupdates.html"},
    {QT_TRANSLATE_NOOP("ProgramInfo", "Plethic Precalculus"), QT_TRANSLATE_NOOP("ProgramInfo", "Precalculus"),
     "ZC", "ov-zc", "zc", "/updates/Zc-X.txt", "/update/zcsingleupdates.html"},
    {QT_TRANSLATE_NOOP("ProgramInfo", "Plethic Algebra 2"), QT_TRANSLATE_NOOP("ProgramInfo", "Algebra 2"),
     "ZT", "ov-zt", "zt", "/updates/Zt-X.txt", "/update/ztsingleupdates.html"},
    {QT_TRANSLATE_NOOP("ProgramInfo", "Plethic Calculus"), QT_TRANSLATE_NOOP("ProgramInfo", "Calculus"), "ZK",
     "ov-zk", "", "/updates/Zk-X.txt", "/update/zksingleupdates.html"},
    {QT_TRANSLATE_NOOP("ProgramInfo", "Plethic Statistics"), QT_TRANSLATE_NOOP("ProgramInfo", "Statistics"),
     "ZS", "ov-zs", "", "/updates/Zs-X.txt", "/update/zssingleupdates.html"},
};

const ProductRow kUnknownProduct = {QT_TRANSLATE_NOOP("ProgramInfo", "Unknown product"),
                                    QT_TRANSLATE_NOOP("ProgramInfo", "Unknown product"),
                                    "",
                                    "ov-err",
                                    "",
                                    "",
                                    ""};

QString translated(const char* text)
{
    return QCoreApplication::translate("ProgramInfo", text);
}

const ProductRow& productRow(int productId)
{
    if (productId >= 1 && productId <= 7)
        return kProducts[productId - 1];
    return kUnknownProduct;
}

// "Title (*.ov-zt)", or with both patterns when the row has an older extension.
QString filterEntry(const ProductRow& row, bool withOlder)
{
    QString patterns = QStringLiteral("*.") + QLatin1String(row.extension);
    if (withOlder && row.olderExtension[0] != '\0')
        patterns += QStringLiteral(" *.") + QLatin1String(row.olderExtension);
    return translated(row.title) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QString buildOpenFilter(int productId)
{
    QString filter = filterEntry(productRow(productId), true);
    for (int id = 1; id <= 7; ++id) {
        if (id != productId)
            filter += QStringLiteral(";;") + filterEntry(kProducts[id - 1], false);
    }
    QStringList patterns;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("\\*\\.[^ ()]+")).globalMatch(filter);
    while (it.hasNext())
        patterns << it.next().captured(0);
    filter += QStringLiteral(";;") +
              translated(QT_TRANSLATE_NOOP("ProgramInfo", "All Orvel Software files")) +
              QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    filter += QStringLiteral(";;") + translated(QT_TRANSLATE_NOOP("ProgramInfo", "All files")) +
              QStringLiteral(" (*.*)");
    return filter;
}

} // namespace

ProgramInfo::ProgramInfo() : version(0, 0, 0, 1) {}

void ProgramInfo::initialize()
{
    version = MVersion(2, 80, 2, 0);
    productId = kThisProduct;
    edition = kEdition;
    editionText = translated(kEdition);
    setProduct(productId);
    QCoreApplication::setOrganizationName(QLatin1String(kOrganisation));
    QCoreApplication::setApplicationName(title.toQString());
    QCoreApplication::setOrganizationDomain(QLatin1String(kOrganisationDomain));
}

void ProgramInfo::setProduct(int id)
{
    productId = id;
    const ProductRow& row = productRow(id);
    title = row.title;
    shortTitle = row.shortTitle;
    titleText = translated(row.title);
    shortTitleText = translated(row.shortTitle);
    extension = QLatin1String(row.extension);
    updateFilePath = QLatin1String(row.updateFilePath);
    updatePagePath = QLatin1String(row.updatePagePath);
    if (id >= 1 && id <= 7) {
        saveFilter = filterEntry(row, false);
        openFilter = buildOpenFilter(id);
    } else {
        // No product of the maker has this identifier: offer its extension and every file.
        saveFilter = filterEntry(row, false);
        openFilter = saveFilter + QStringLiteral(";;") +
                     translated(QT_TRANSLATE_NOOP("ProgramInfo", "All files")) + QStringLiteral(" (*.*)");
    }
}

CString ProgramInfo::productCode() const
{
    return CString(productRow(productId).code);
}

QJsonObject ProgramInfo::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("OS"), appContext().platformName);
    object.insert(QStringLiteral("Product"), productCode().left(2).toQString());
    object.insert(QStringLiteral("ProductVer"), version.toNumber());
    return object;
}

QString ProgramInfo::versionText() const
{
    return version.print(3).toQString();
}
