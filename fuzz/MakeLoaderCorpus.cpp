// Writes the seed worksheets of the loader target into the folder given as
// the first argument: worksheets of two question sets each, made by the
// program's own topics and saved as the program saves them, the two older
// forms that the legacy reader takes, worksheets with custom questions, and
// damaged copies (cut short, bytes changed, a length made huge, values of
// the content that cannot all be read or bytes after them). With two
// more folders it also writes the content of every sheet (what the content
// target reads) and settings files as the program writes them (the settings
// target's seeds).

#include <cstdio>
#include <functional>
#include <memory>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "App/CustomQuestions/MCustomQuestionGenerator.h"
#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MSerializeHelper.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MTopicRegistration.h"

// The nesting seeds and the damage inside a content are the ones the loader
// tests build.
#include "Common/Document/MContentDamage.h"
#include "Common/Document/MDocumentBombs.h"
#include "Common/Document/MDocumentNesting.h"

namespace {

MGenerator* makeSet(const char* className, int questions, int type)
{
    const CRuntimeClass* record = CRuntimeClass::fromName(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set)
        return nullptr;
    object.release();
    set->setQuestionType(type);
    for (int guard = 0; set->questionCount() < questions && guard < 50; ++guard) {
        MQuestion* question = set->makeQuestion();
        if (question && !set->addQuestionIfUnique(question))
            delete question;
    }
    set->renumberQuestions();
    return set;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QDir& out, const QString& name, const QByteArray& bytes)
{
    QFile file(out.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray archived(const std::function<void(CArchive&)>& fill)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    fill(ar);
    ar.close();
    return buffer.data();
}

// The first form: the set list, then the plain fields.
QByteArray firstForm(CObList& sets)
{
    return archived([&](CArchive& ar) {
        sets.serialize(ar);
        ar << qint32(1) << qint32(4) << CSize(10800, 14400) << CSize(12240, 15840) << qint16(1) << qint16(2);
        ar << CString("Subtitle") << CString("Title");
        ar << qint32(6) << qint32(1) << qint32(0) << qint32(1) << qint32(1);
        ar << CRect(500, 600, 700, 800) << CRect(360, 360, 360, 360);
    });
}

// The second form: version stamps, then named values.
QByteArray secondForm(CObList& sets)
{
    return archived([&](CArchive& ar) {
        ar << qint32(8012006) << qint32(3132007) << qint32(8152008) << qint32(4082010) << qint32(1);
        MSerializeHelper values;
        values.addObject("GenericList", &sets, false, false);
        values.addInt("StartNum", 3);
        values.addInt("Orientation", 1);
        values.addString("Title", "Second form");
        values.addSize("PhysicalPageSize", CSize(12240, 15840));
        values.addRect("DesiredMargins", CRect(1, 2, 3, 4));
        values.store(ar);
    });
}

void writeDamaged(const QDir& out, const QString& name, const QByteArray& bytes)
{
    if (bytes.size() < 32)
        return;
    write(out, name + "-cut-half", bytes.left(bytes.size() / 2));
    write(out, name + "-cut-20", bytes.left(20));
    QByteArray flipped = bytes;
    for (int i = 24; i < flipped.size(); i += 97)
        flipped[i] = static_cast<char>(flipped[i] ^ 0x5a);
    write(out, name + "-flipped", flipped);
    QByteArray huge = bytes;
    for (int i = 24; i < 28; ++i)
        huge[i] = '\xff';
    write(out, name + "-huge", huge);
}

// Damage inside the content under a true checksum: values that cannot all
// be read, or bytes after them.
void writeContentDamage(const QDir& out, const QString& name, const QByteArray& bytes)
{
    const QByteArray content = qUncompress(bytes.mid(30));
    if (sheetDamage::setListNameAt(content) < 0)
        return;
    for (const sheetDamage::DamagedContent& damaged : sheetDamage::damagedContents(content))
        write(out, name + "-" + damaged.name, containerAround(qCompress(damaged.content)));
}

MUserGraphElement* graphElement(const char* command)
{
    auto* element = new MUserGraphElement;
    element->command = command;
    return element;
}

// A custom set that uses every part of its stored form: texts with math, a
// question graph with an answer overlay, and graphs on two choices.
MGenerator* makeCustomSet(int type)
{
    auto* set = new MCustomQuestionGenerator;
    MCustomQuestionContent& content = set->content;
    content.questionType = type;
    content.questionText = "Which parabola is [y = x^2 - 4]?\nMark its vertex.";
    content.answerText = "[y = x^2 - 4]";
    content.wrongChoices = {CString("[y = x^2 + 4]"), CString("none"), CString("[y = (x - 2)^2]")};
    MCustomGraph plane;
    plane.elements.add(graphElement("(0, -4)"));
    plane.answerElements.add(graphElement("y = x^2 - 4"));
    content.questionGraph = plane;
    MCustomGraph choice;
    choice.size = 1872;
    choice.elements.add(graphElement("y = x^2 - 4"));
    content.choiceGraphs[0] = choice;
    choice.elements.elementAt(0)->command = "circle(0, 0, 3)";
    content.choiceGraphs[2] = choice;
    MQuestion* question = set->makeQuestion();
    if (question && !set->addQuestionIfUnique(question))
        delete question;
    set->renumberQuestions();
    return set;
}

// Worksheets with custom sets, alone and beside a topic's set, and damaged copies.
void writeCustomSheets(const QDir& out, const QString& saved, const char* topicClass)
{
    MDocument& doc = appContext().document;
    for (int form = 0; form < 2; ++form) {
        doc.reset();
        doc.sets.addTail(makeCustomSet(MGenerator::multipleChoiceType));
        if (form == 1) {
            doc.sets.addTail(makeSet(topicClass, 2, MGenerator::freeResponseType));
            doc.sets.addTail(makeCustomSet(MGenerator::freeResponseType));
        }
        doc.renumber();
        if (!doc.saveToFile(saved))
            continue;
        const QString name = QStringLiteral("custom-%1").arg(form);
        write(out, name, readAll(saved));
        writeDamaged(out, name, readAll(saved));
    }
}

// The program's own settings file: the preferences, then the window's keys.
void writeSettingsSeeds(const QDir& out)
{
    appContext().preferences.save();
    {
        QSettings settings;
        settings.setValue(QStringLiteral("recentFiles"), QStringList({"/home/t/a.ov-zt", "/home/t/b.ov-zt"}));
        settings.setValue(QStringLiteral("zoom"), 120);
        settings.setValue(QStringLiteral("topicOrder"), 1);
        settings.setValue(QStringLiteral("lastDir"), QStringLiteral("/home/t"));
        settings.setValue(
            QStringLiteral("dwSplitterState"),
            QByteArray::fromHex("000000ff00000001000000020000012c000000c801ffffffff010000000200"));
        settings.setValue(QStringLiteral("mwGeometry"), QByteArray(66, '\x01'));
    }
    const QString path = QSettings().fileName();
    const QByteArray full = readAll(path);
    write(out, "settings-full", full);
    write(out, "settings-cut", full.left(full.size() / 2));
    write(out, "settings-window", full.left(full.indexOf("[Defaults]")));
    // A stored list that claims 2^31 - 1 strings (the oldest variant form).
    write(out, "settings-huge-list", "[General]\nrecentFiles=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s <loader folder> [<content folder> <settings folder>]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    registerTopicClasses();
    registerCustomQuestionClasses();
    appContext().programInfo.initialize();
    appContext().preferences.setDefaults();
    MDocument::setMessageReporter([](int, const QString&, const QString&) { return MDocument::answerNo; });
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(".");
    if (argc == 4) {
        QDir(QString::fromLocal8Bit(argv[2])).mkpath(".");
        QDir settingsOut(QString::fromLocal8Bit(argv[3]));
        settingsOut.mkpath(".");
        writeSettingsSeeds(settingsOut);
    }
    const std::vector<const char*>& names = topicClassNames();
    const QString saved = out.filePath("saved.tmp");
    for (size_t i = 0; i + 1 < names.size(); i += 2) {
        seedRandom(static_cast<unsigned int>(100 + i));
        MDocument& doc = appContext().document;
        doc.reset();
        doc.sets.addTail(makeSet(names[i], 3, MGenerator::multipleChoiceType));
        doc.sets.addTail(makeSet(names[i + 1], 2, MGenerator::freeResponseType));
        doc.renumber();
        if (!doc.saveToFile(saved))
            continue;
        const QByteArray bytes = readAll(saved);
        const QString name = QStringLiteral("sheet-%1").arg(i / 2, 2, 10, QChar('0'));
        write(out, name, bytes);
        // The canonical form, which the loader target expects to store back
        // to its own bytes.
        write(out, name + "-canonical", doc.canonicalBytes());
        if (argc == 4)
            write(QDir(QString::fromLocal8Bit(argv[2])),
                  QStringLiteral("content-%1").arg(i / 2, 2, 10, QChar('0')), doc.storeContent());
        if (i == 0) {
            writeDamaged(out, name, bytes);
            writeContentDamage(out, name, bytes);
        }
        if (i == 2) {
            // The older forms store uncompressed; one question a set keeps them small.
            CObList small;
            small.addTail(makeSet(names[i], 1, MGenerator::multipleChoiceType));
            small.addTail(makeSet(names[i + 1], 1, MGenerator::freeResponseType));
            write(out, "first-form", firstForm(small));
            write(out, "second-form", secondForm(small));
            writeDamaged(out, "first-form", firstForm(small));
            writeDamaged(out, "second-form", secondForm(small));
            for (ListPosition p = small.getHeadPosition(); p;)
                delete small.getNext(p);
            small.removeAll();
        }
    }
    seedRandom(7u);
    writeCustomSheets(out, saved, names.front());
    QFile::remove(saved);
    appContext().document.reset();
    write(out, "empty", QByteArray());
    // Read-only sets nested inside each other, below and beyond the depth limit.
    for (int depth : {1000, 4000, 8000, 16000})
        write(out, QStringLiteral("nesting-%1").arg(depth), nesting::nestedSheet(depth));
    std::printf("%d seed worksheets\n", static_cast<int>(out.entryList(QDir::Files).size()));
    return 0;
}
