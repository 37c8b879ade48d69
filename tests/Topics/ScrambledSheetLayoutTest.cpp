// A worksheet of fourteen sets of real topics, triangle figures with narrow
// and obtuse corners among them, with all its questions scrambled: every set
// run then shows its own directions, and each page is filled as far as the
// layout lets it. A set's directions start a new page only when they and
// their first question would not fit in the room left on the page before.
// The first shuffle's PDF is left in the temporary folder for a look.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WorksheetTestSupport.h"
#include "TestPictures.h"

namespace {

struct Plan
{
    const char* className;
    int preset;
    std::vector<qint32> options;
};

const Plan kSheet[] = {
    {"MLawOfCosinesGenerator", 2, {}},
    {"MSolveQuadFactorGenerator", 0, {}},
    {"MLawOfSinesGenerator", 0, {0, 4, 0, 3, 1, 1, 0, 0, 0}},
    {"MComplexMultiplyGenerator", 0, {}},
    {"MHeronsFormulaGenerator", 1, {}},
    {"MFactorCubesGenerator", 0, {}},
    {"MRationalEquationsGenerator", 0, {}},
    {"MLawOfSinesAreaGenerator", 0, {}},
    {"MSimplifyRadicalGenerator", 0, {}},
    {"MRightTriTrigAnglesSidesGenerator", 0, {0, 3, 0, 2, 1}},
    {"MGraphQuadraticGenerator", 0, {}},
    {"MLawOfCosinesGenerator", 0, {0, 9, 0, 2, 1, 0, 0, 1}},
    {"MInverseTrigGenerator", 0, {}},
    {"MEquationsCircleGenerator", 0, {}},
};

// The lowest point drawn on each page: questions and, once each page has
// been painted, the directions.
std::map<int, int> lowestOnPages(MDocument& doc)
{
    std::map<int, int> lowest;
    const auto lower = [&lowest](int page, int y) {
        auto found = lowest.find(page);
        if (found == lowest.end())
            lowest[page] = y;
        else
            found->second = std::min(found->second, y);
    };
    for (int i = 0; i < doc.setCount(); ++i) {
        MGenerator* set = doc.setAt(i);
        for (int j = 0; j < set->questionCount(); ++j) {
            const MHitArea& area = set->questionAt(j)->hitArea;
            lower(area.page, area.position.cy - area.size.cy);
        }
    }
    return lowest;
}

// What is wrong with the scrambled sheet's pages, empty when nothing is.
std::string emptyPageFault(MDocument& doc)
{
    const int pages = int(std::ceil(doc.measureLayout(false, false)));
    QPixmap pixmap(5, 5);
    QPainter painter(&pixmap);
    setUpPainterForZoom(&painter, 0, 1.0);
    for (int page = 1; page <= pages; ++page)
        doc.paintPage(&painter, page, false, false);
    const std::map<int, int> lowest = lowestOnPages(doc);
    const int bottom = doc.margins.bottom - doc.pageSizeTwips().cy;
    int onFirst = 0;
    for (int i = 0; i < doc.setCount(); ++i)
        for (int j = 0; j < doc.setAt(i)->questionCount(); ++j)
            onFirst += doc.setAt(i)->questionAt(j)->hitArea.page == 1;
    if (onFirst < 2)
        return "page 1 holds " + std::to_string(onFirst) + " question";
    CString previous;
    for (int i = 0; i < doc.setCount(); ++i) {
        MGenerator* set = doc.setAt(i);
        if (set->questionCount() == 0)
            continue;
        const bool shown = set->hasDirections() && set->currentDirections() != previous;
        previous = set->currentDirections();
        const MHitArea& directions = set->directionsArea;
        if (!shown || directions.page < 2 || directions.position.cy != -doc.margins.top)
            continue;
        // Directions at the top of a page: with their first question they
        // did not fit below what the page before holds.
        const auto before = lowest.find(directions.page - 1);
        const int room = before == lowest.end() ? 0 : before->second - bottom;
        const int needed = directions.size.cy + set->questionAt(0)->hitArea.size.cy;
        if (needed <= room)
            return "set " + std::to_string(i) + " starts page " + std::to_string(directions.page) +
                   " needing " + std::to_string(needed) + " of the " + std::to_string(room) + " left before";
    }
    return std::string();
}

} // namespace

TEST(ScrambledSheetLayout, PagesFillAsFarAsTheirDirectionsLet)
{
    MDocument& doc = appContext().document;
    appContext().preferences.setDefaults();
    doc.reset();
    unsigned int seed = 300;
    for (const Plan& plan : kSheet) {
        std::unique_ptr<MGenerator> set = createTopic(plan.className);
        ASSERT_TRUE(set) << plan.className;
        choosePreset(*set, plan.preset);
        if (!plan.options.empty()) {
            dynamic_cast<MClassicFrame&>(*set).options = plan.options;
            set->optionsToDialog();
        }
        set->setQuestionType(seed % 20 == 0 ? MGenerator::multipleChoiceType : MGenerator::freeResponseType);
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 4, seed)) << plan.className;
        seed += 10;
    }
    doc.renumber();
    for (unsigned int shuffle : {1u, 3u, 6u}) {
        seedRandom(shuffle);
        ASSERT_TRUE(doc.scrambleAllQuestions());
        EXPECT_EQ(emptyPageFault(doc), "") << "shuffle " << shuffle;
        if (shuffle == 1)
            printWorksheetPdf(doc, testPicturePath(QStringLiteral("worksheet-scrambled.pdf")));
    }
    doc.reset();
    flushDeferredDeletes();
}
