#include "Online/MVeltraPosting.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MVeltraContentPart.h"
#include "Common/Document/MVeltraImage.h"
#include "Common/Document/MVeltraQuestionContent.h"
#include "Online/MVeltraDialogs.h"
#include "Online/MVeltraInterface.h"
#include "Online/MVeltraProtocol.h"

MVeltraPostOptionsDlg::MVeltraPostOptionsDlg(MVeltraInterface& platform, const QString& title,
                                             QWidget* parent)
    : QDialog(parent), m_platform(platform)
{
    setObjectName(QStringLiteral("MVeltraPostOptionsDlg"));
    setWindowTitle(tr("Post Assignment"));
    m_course = new QComboBox(this);
    m_course->setObjectName(QStringLiteral("course"));
    auto* add = new QPushButton(tr("Add Course..."), this);
    add->setObjectName(QStringLiteral("addCourse"));
    connect(add, &QPushButton::clicked, this, &MVeltraPostOptionsDlg::addCourse);
    m_title = new QLineEdit(title, this);
    m_title->setObjectName(QStringLiteral("title"));
    m_additional = new QSpinBox(this);
    m_additional->setObjectName(QStringLiteral("additionalQuestions"));
    m_additional->setRange(0, 20);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    auto* courseRow = new QHBoxLayout;
    courseRow->addWidget(m_course, 1);
    courseRow->addWidget(add);
    auto* form = new QFormLayout;
    form->addRow(tr("Course:"), courseRow);
    form->addRow(tr("Assignment title:"), m_title);
    form->addRow(tr("Extra questions per set:"), m_additional);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Post"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(buttons);
    fillCourses();
}

void MVeltraPostOptionsDlg::fillCourses()
{
    const QString chosen = courseId();
    m_course->clear();
    for (const MVeltraCourse& course : m_platform.courses())
        m_course->addItem(course.name, course.id);
    const int index = m_course->findData(chosen);
    if (index >= 0)
        m_course->setCurrentIndex(index);
}

QString MVeltraPostOptionsDlg::courseId() const
{
    return m_course->currentData().toString();
}

QString MVeltraPostOptionsDlg::assignmentTitle() const
{
    return m_title->text().trimmed();
}

int MVeltraPostOptionsDlg::additionalQuestions() const
{
    return m_additional->value();
}

void MVeltraPostOptionsDlg::addCourse()
{
    MVeltraAddCourseDlg dialog(m_platform, this);
    if ((m_run ? m_run(dialog) : dialog.exec()) != QDialog::Accepted)
        return;
    fillCourses();
    m_course->setCurrentIndex(m_course->findData(dialog.course().id));
}

void MVeltraPostOptionsDlg::accept()
{
    if (courseId().isEmpty()) {
        m_message->setText(tr("Please choose a course, or add one."));
        return;
    }
    if (assignmentTitle().isEmpty()) {
        m_message->setText(tr("Please give the assignment a title."));
        return;
    }
    QDialog::accept();
}

MVeltraPostingTask::MVeltraPostingTask(MVeltraInterface& platform, QByteArray body,
                                       std::vector<MVeltraExportedSet> sets)
    : QObject(&platform), m_platform(platform), m_body(std::move(body)), m_sets(std::move(sets))
{
    for (const MVeltraExportedSet& set : m_sets)
        for (const auto* list : {&set.questions, &set.additional})
            for (const auto& question : *list)
                for (const MVeltraContentPart* part : veltraPartsOf(*question))
                    if (part->isPicture() && part->image())
                        m_pictures.emplace(part->image()->hashHex(), part->image()->compressedBytes());
}

void MVeltraPostingTask::start()
{
    if (m_pictures.empty()) {
        postAssignment();
        return;
    }
    askKnownPictures();
}

void MVeltraPostingTask::askKnownPictures()
{
    QJsonArray ids;
    for (const auto& picture : m_pictures)
        ids.append(QString::fromLatin1(picture.first));
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("ids"), ids}}).toJson(QJsonDocument::Compact);
    m_platform.sendJson(
        QStringLiteral("/api/v1/pictures/known"), body, false, [this](const MOnlineResult& result) {
            if (!result.ok) {
                fail(result);
                return;
            }
            QSet<QByteArray> known;
            for (const QJsonValue& id :
                 QJsonDocument::fromJson(result.body).object().value(QStringLiteral("known")).toArray())
                known.insert(id.toString().toLatin1());
            QList<QByteArray> missing;
            for (const auto& picture : m_pictures)
                if (!known.contains(picture.first))
                    missing << picture.first;
            upload(missing);
        });
}

void MVeltraPostingTask::upload(const QList<QByteArray>& missing)
{
    if (missing.isEmpty()) {
        postAssignment();
        return;
    }
    auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const QByteArray& id : missing) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray("form-data; name=\"") + id + "\"; filename=\"" + id + ".svgz\"");
        part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("image/svg+xml"));
        part.setRawHeader("Content-Encoding", "gzip");
        part.setBody(m_pictures.at(id));
        parts->append(part);
    }
    m_platform.sendMultipart(QStringLiteral("/api/v1/pictures"), parts, [this](const MOnlineResult& result) {
        if (!result.ok) {
            fail(result);
            return;
        }
        postAssignment();
    });
}

void MVeltraPostingTask::postAssignment()
{
    // The pictures are on the platform now: the parts let them go.
    for (MVeltraExportedSet& set : m_sets)
        for (auto* list : {&set.questions, &set.additional})
            for (auto& question : *list)
                question->deleteImages();
    m_pictures.clear();
    if (m_platform.signingKey().isEmpty()) {
        MOnlineResult refused;
        refused.error = tr("Posting assignments is not set up on this computer: the program was installed "
                           "without the online classroom's signing key.");
        fail(refused);
        return;
    }
    m_platform.sendJson(
        QStringLiteral("/api/v1/assignments"), m_body, true, [this](const MOnlineResult& result) {
            if (!result.ok) {
                fail(result);
                return;
            }
            const QString id =
                QJsonDocument::fromJson(result.body).object().value(QStringLiteral("id")).toString();
            appContext().log.log(1, "The assignment was posted");
            emit finished(true, id, QString(), QString(), result.status);
            deleteLater();
        });
}

void MVeltraPostingTask::fail(const MOnlineResult& result)
{
    const QString message = veltraErrorMessage(result.body);
    const bool serverFault = result.status >= 500;
    emit finished(false, QString(), !message.isEmpty() && !serverFault ? message : result.error,
                  result.details, result.status);
    deleteLater();
}
