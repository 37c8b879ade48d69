#pragma once

// Determinants: one random square integer matrix, 2 x 2 or 3 x 3, drawn
// between determinant bars or in brackets, asking for its determinant.

#include <memory>

#include "Common/Expression/MMatrix.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MDeterminantsOptions;
}

class MDeterminantsOptions : public MClassicFormOptions<Ui::MDeterminantsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MDeterminantsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MDeterminantsGenerator)

public:
    enum Option { optMultipleChoice, optNumberSize, optComplexity, optIndicate, optionCount };
    enum { kindCode = 302 };

    MDeterminantsGenerator();

    MQuestion* generateQuestion() override;

    // The slider position to the largest absolute entry; 13 outside 0..9.
    static int largestEntry(int position);

    // The matrix of the question built last.
    MMatrix matrix;

private:
    MMathList wrongDeterminant(int largest) const;
};
