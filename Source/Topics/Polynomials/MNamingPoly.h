#pragma once

// Naming polynomials: a polynomial in one variable of degree 0 to 8 with one to
// six terms, named by its degree and its number of terms ("cubic trinomial").
// The wrong names confuse the degree, the number of terms, or exchange them.

#include <memory>

#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MNamingPolyOptions;
}

class MNamingPolyOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MNamingPolyOptions(const MOptionTable& table, QWidget* parent);
    ~MNamingPolyOptions() override;

private:
    std::unique_ptr<Ui::MNamingPolyOptions> ui;
};

class MNamingPolyGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MNamingPolyGenerator)

public:
    enum Option {
        optMultipleChoice,
        optMaxDegree,
        optMaxTermsIndex,
        optUseQuartic,
        optUseQuintic,
        optNotStandardForm,
        optionCount
    };
    enum { kindCode = 112 };

    MNamingPolyGenerator();

    MQuestion* generateQuestion() override;

    // The name of a polynomial of the degree with the number of terms, as the
    // set's options spell degrees 4 and 5.
    CString polynomialName(int degree, int terms) const;
};
