// Reading comma lists of expressions and of numbers, as the graph commands
// and the custom questions take them.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/CStringArray.h"
#include "Common/ObjectModel/MTextUtils.h"

std::unique_ptr<MExpression[]> parseExpressionList(const CString& text, int& count, CString& error,
                                                   int displayStyle)
{
    count = 0;
    CStringArray items;
    splitArguments(text, &items, &error);
    if (items.isEmpty()) {
        error = "Function parameter required";
        return nullptr;
    }
    std::vector<std::unique_ptr<MExpression>> parsed;
    for (int i = 0; i < items.getSize(); ++i) {
        auto item = std::make_unique<MExpression>(items[i].constData());
        if (!isWellFormed(*item)) {
            error = formatText("Invalid expression '%s'", items[i].constData());
            return nullptr;
        }
        item->setDisplayStyle(displayStyle);
        parsed.push_back(std::move(item));
    }
    auto array = std::make_unique<MExpression[]>(parsed.size());
    for (size_t i = 0; i < parsed.size(); ++i)
        array[i] = std::move(*parsed[i]);
    count = static_cast<int>(parsed.size());
    return array;
}

std::unique_ptr<double[]> parseNumberList(const CString& text, int& count, CString& error, int displayStyle)
{
    std::unique_ptr<MExpression[]> expressions = parseExpressionList(text, count, error, displayStyle);
    if (!expressions)
        return nullptr;
    auto values = std::make_unique<double[]>(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (!evaluate(expressions[i], &values[i], 0, 0.0)) {
            error = formatText("Could not approximate %s", expressions[i].toPlainText().constData());
            count = 0;
            return nullptr;
        }
    }
    return values;
}
