#include "App/Shell/MDirectionsEditor.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "App/Shell/MGlobalObject.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MMathList.h"
#include "Common/Document/MGeneratorSettings.h"

namespace {

// The printable width of the open worksheet's paper, in drawing units: the
// paper of a new worksheet less its margins.
int worksheetPrintableWidth()
{
    const MPreferences& preferences = theApp().preferences;
    const QPageSize page(QPageSize::PageSizeId(preferences.defaultPageSize));
    const QSize points = page.sizePoints();
    const int side = preferences.defaultPageOrientation == 1 ? points.height() : points.width();
    return side * 20 - preferences.margins.left() - preferences.margins.right();
}

} // namespace

int directionsWrapWidth(int printableWidth)
{
    return mulDiv(printableWidth, 35, 40);
}

MChangeDirectionsDlg::MChangeDirectionsDlg(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setupUi();
}

MChangeDirectionsDlg::~MChangeDirectionsDlg() = default;

void MChangeDirectionsDlg::setupUi()
{
    setObjectName(QStringLiteral("MChangeDirectionsDlg"));
    resize(637, 172);
    setWindowTitle(tr("Change Directions"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* label = new QLabel(tr("Directions:"), this);
    label->setObjectName(QStringLiteral("label"));
    layout->addWidget(label);
    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(QStringLiteral("plainTextEdit"));
    layout->addWidget(m_edit);
    auto* previewLabel = new QLabel(tr("Preview:"), this);
    previewLabel->setObjectName(QStringLiteral("label_2"));
    layout->addWidget(previewLabel);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAutoFillBackground(true);
    QPalette palette = m_preview->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_preview->setPalette(palette);
    m_preview->setMargin(4);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_preview);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);
}

int MChangeDirectionsDlg::wrapWidth() const
{
    return directionsWrapWidth(worksheetPrintableWidth());
}

void MChangeDirectionsDlg::setDirections(CString text)
{
    if (text == directions)
        return;
    directions = text;
    m_edit->setPlainText(text.toQString());
    updatePreview(text);
}

void MChangeDirectionsDlg::on_plainTextEdit_textChanged()
{
    updatePreview(CString(m_edit->toPlainText()));
}

void MChangeDirectionsDlg::on_MChangeDirectionsDlg_accepted()
{
    directions = CString(m_edit->toPlainText());
}

void MChangeDirectionsDlg::updatePreview(const CString& text)
{
    ++m_previewUpdates;
    const MNotationScope notation(preferenceNotation());
    MMathList list;
    list.setText(text, wrapWidth(), nullptr);
    list.setFontWeight(700);
    const QImage picture = list.clipboardImage(100, 0.0);
    m_preview->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    m_preview->adjustSize();
}
