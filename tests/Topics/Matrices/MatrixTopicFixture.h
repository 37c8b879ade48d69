#pragma once

// The fixture of the matrix topics' tests: a fresh set of the class, whose
// options a test replaces as a whole.

#include <atomic>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Topics/TopicTestSupport.h"

template <class T> class MatrixTopicFixture : public TopicFixture<T>
{
protected:
    using TopicFixture<T>::TopicFixture;

    void use(std::vector<qint32> values)
    {
        this->set->options = std::move(values);
        this->set->optionsToDialog();
    }
    // A requested stop gives no question; without it the same seed gives one.
    void expectStopGivesUp()
    {
        std::atomic<bool> stop{true};
        this->set->setStopFlag(&stop);
        EXPECT_FALSE(this->make(4));
        this->set->setStopFlag(nullptr);
        EXPECT_TRUE(this->make(4));
    }
};
