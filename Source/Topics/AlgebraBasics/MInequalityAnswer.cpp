#include "Topics/AlgebraBasics/MInequalityAnswer.h"

#include <memory>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPoint.h"

namespace {

constexpr int kBlue = 0x00FF0000;
constexpr int kRed = 0x000000FF;
constexpr int kBounds[13] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 100};

} // namespace

int inequalityBoundOfPosition(int position)
{
    return position >= 0 && position <= 12 ? kBounds[position] : 13;
}

void appendNumberLinePicture(MMathList& list, MLineGraph& line)
{
    line.widenTo(12);
    std::unique_ptr<MShape> axis = line.makeAxisShape(0, 255, 7.0, 0);
    list.append(MMathObject(" :  "));
    if (!axis)
        return;
    std::unique_ptr<MShape> intervals = line.makeIntervalsShape(kBlue, 255);
    if (intervals)
        axis->addElement(intervals.release());
    list.append(MMathObject(*axis));
}

void setNumberLineShapes(MExpQuestion& question, const MLineGraph& workLine, const MMathObject& answer)
{
    question.setWorkShape(workLine.makeAxisShape(0, 255, 7.0, 0).release());
    std::unique_ptr<MShape> answerShape = workLine.makeIntervalsShape(kRed, 255);
    if (!answerShape)
        return;
    auto* label = new MLabel(answer, MPoint(0, -300), MLabel::alignLeft | MLabel::alignTop, CString());
    label->text().setColor(kRed);
    label->text().setFontSize(-200);
    answerShape->addElement(label);
    question.setAnswerShape(answerShape.release());
}
