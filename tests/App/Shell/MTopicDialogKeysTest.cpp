// Every topic's options dialog keeps the Alt-key letters of its common
// controls: Alt+E, M and H choose a preset, Alt+F and Alt+C the question type.

#include <QAbstractButton>
#include <QKeySequence>

#include <memory>

#include "App/Shell/ShellTestSupport.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQueryOptions.h"
#include "Topics/MTopicRegistration.h"

namespace {

using TopicDialogKeys = ShellTest;

TEST_F(TopicDialogKeys, CommonControlsKeepTheirAltKeys)
{
    registerTopicClasses();
    const struct
    {
        const char* name;
        const char* text;
        Qt::Key key;
    } controls[] = {{"easy", "&Easy", Qt::Key_E},
                    {"medium", "&Medium", Qt::Key_M},
                    {"hard", "&Hard", Qt::Key_H},
                    {"freeResponse", "&Free response", Qt::Key_F},
                    {"multipleChoice", "Multiple &choice", Qt::Key_C}};
    int dialogs = 0;
    for (const char* className : topicClassNames()) {
        const CRuntimeClass* record = CRuntimeClass::fromName(CString(className));
        ASSERT_NE(record, nullptr) << className;
        std::unique_ptr<CObject> object(record->createObject());
        auto* set = dynamic_cast<MGenerator*>(object.get());
        if (!set || !set->optionsDialog)
            continue;
        ++dialogs;
        for (const auto& control : controls) {
            auto* button = set->optionsDialog->findChild<QAbstractButton*>(QString::fromLatin1(control.name));
            if (!button || !button->isVisibleTo(set->optionsDialog))
                continue;
            EXPECT_EQ(button->text(), QString::fromUtf8(control.text)) << className << " " << control.name;
            EXPECT_EQ(QKeySequence::mnemonic(button->text()), QKeySequence(Qt::ALT | control.key))
                << className << " " << control.name;
        }
    }
    EXPECT_GT(dialogs, 100);
}

} // namespace
