#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"

#include <thread>

#include <QWidget>

#include <gtest/gtest.h>

#include "Common/Document/MGeneratorSettings.h"

// A program without the application shell gets a plain context of its own:
// built on first use, the same object from every thread, with the values the
// application object starts with.
TEST(MAppContext, WithoutTheShellAPlainContextServesEveryCaller)
{
    MAppContext& context = appContext();
    MAppContext* fromThread = nullptr;
    std::thread([&fromThread] { fromThread = &appContext(); }).join();
    EXPECT_EQ(fromThread, &context);

    EXPECT_EQ(context.dialogParent, nullptr);
    EXPECT_EQ(context.platformName, QStringLiteral("Win"));
    EXPECT_EQ(context.log.minimumLevel(), 1);
    EXPECT_TRUE(context.log.timeStamps());
    EXPECT_EQ(context.document.parent(), nullptr);
}

// The shared code's dialogs take the context's parent window when there is one.
TEST(MAppContext, DialogsOfTheSharedCodeTakeTheParentWindow)
{
    QWidget window;
    appContext().dialogParent = &window;
    EXPECT_EQ(generationDialogParent(), &window);
    appContext().dialogParent = nullptr;
    EXPECT_NE(generationDialogParent(), &window);
}
