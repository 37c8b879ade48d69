// What the program says to the teacher: a file that is no worksheet or is
// damaged is called so (with no advice to update), read-only sets are not all
// blamed on another program, the mixture problems put "an" before a number
// said with a vowel, and About and --version give one version text.

#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include "App/CustomQuestions/MCustomQuestionContent.h"
#include "App/Preferences/MAboutBox.h"
#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/WordProblems/MMixtureText.h"

namespace {

using Wording = MainWindowFixture;

TEST_F(Wording, AFileThatIsNoWorksheetOrIsDamagedIsCalledSo)
{
    addSet(3);
    const QString good = m_dir.filePath(QStringLiteral("good.ov-zt"));
    ASSERT_TRUE(doc().saveToFile(good));
    QFile saved(good);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray worksheet = saved.readAll();
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"empty.ov-zt", QByteArray()},
        {"handout.pdf", QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n")},
        {"notes.ov-zt", QByteArray("Chapter 5 review: questions 1 to 20\n")},
        {"cut.ov-zt", worksheet.left(worksheet.size() * 2 / 3)},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = m_dir.filePath(QLatin1String(file.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(file.bytes), file.bytes.size());
        out.close();
        messages.clear();
        EXPECT_FALSE(window->openFile(path));
        ASSERT_EQ(messages.size(), 1);
        const QString& said = messages.first();
        EXPECT_TRUE(said.contains(QStringLiteral("damaged"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("update"), Qt::CaseInsensitive)) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("newer version"))) << said.toStdString();
    }
}

TEST_F(Wording, TheReadOnlyNoticeAlsoNamesDamagedSets)
{
    MReadOnlyGeneratorWarningDlg notice;
    const QString said = notice.label->text();
    EXPECT_TRUE(said.contains(QStringLiteral("damaged"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("different program"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("move, delete"))) << said.toStdString();
    notice.grab().save(qEnvironmentVariable("PLETHIC_PICTURE_DIR", m_dir.path()) +
                       QStringLiteral("/read-only-notice.png"));
}

// The article an English reader says before the number, from its words.
QString articleFor(const QString& number)
{
    QString whole = number.section(QLatin1Char('.'), 0, 0);
    const QString words = numberWords(CString(whole.toUtf8().constData())).toQString();
    const bool vowel = !words.isEmpty() && QStringLiteral("aeiou").contains(words.at(0)) &&
                       !words.startsWith(QStringLiteral("one"));
    return vowel ? QStringLiteral("an") : QStringLiteral("a");
}

TEST_F(Wording, MixtureProblemsPutAnBeforeANumberSaidWithAVowel)
{
    const struct
    {
        const char* written;
        const char* read;
    } sentences[] = {
        {"a 8% alcohol solution", "an 8% alcohol solution"},
        {"A 80% solution and a 18% one", "An 80% solution and an 18% one"},
        {"a 11.5% solution", "an 11.5% solution"},
        {"a 11500 L tank", "an 11500 L tank"},
        {"a 1100 L tank", "a 1100 L tank"},
        {"a 1% and a 100% solution", "a 1% and a 100% solution"},
        {"a 0.8% solution", "a 0.8% solution"},
        {"a 28% solution, a sugar solution", "a 28% solution, a sugar solution"},
    };
    for (const auto& s : sentences)
        EXPECT_EQ(MixtureText::withArticlesBeforeNumbers(CString(s.written)), CString(s.read)) << s.written;

    // Generated problems agree with the number words.
    registerTopicClasses();
    const CRuntimeClass* record = CRuntimeClass::fromName(CString("MMixtureGenerator"));
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    ASSERT_NE(set, nullptr);
    const QRegularExpression articleAndNumber(QStringLiteral("(?:^|\\s)([Aa]n?) (\\d[\\d.]*)"));
    int checked = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        if (!question)
            continue;
        const QString said = mathTextOf(question->body).toQString();
        for (auto it = articleAndNumber.globalMatch(said); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            ++checked;
            EXPECT_EQ(match.captured(1).toLower(), articleFor(match.captured(2))) << said.toStdString();
        }
    }
    EXPECT_GT(checked, 100);
}

TEST_F(Wording, AboutShowsTheVersionThatVersionPrints)
{
    MAboutBox about;
    auto* label = about.findChild<QLabel*>(QStringLiteral("versionLabel"));
    ASSERT_NE(label, nullptr);
    const QString version = theApp().programInfo.versionText();
    EXPECT_EQ(label->text(), QStringLiteral("Version ") + version);
    EXPECT_EQ(version.count(QLatin1Char('.')), 2) << version.toStdString();
}

} // namespace
