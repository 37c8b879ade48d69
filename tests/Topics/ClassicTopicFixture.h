#pragma once

// A fixture for one classic topic: its options set as a whole, the dialog's
// fields after a change of its controls, the state of a control and the
// plain text of a line.

#include <string>
#include <vector>

#include <QWidget>

#include "Common/Expression/MMathList.h"
#include "Topics/MClassicTopic.h"
#include "Topics/TopicTestSupport.h"

template <class T> class ClassicTopicFixture : public TopicFixture<T>
{
protected:
    using Options = std::vector<qint32>;
    using TopicFixture<T>::set;

    explicit ClassicTopicFixture(const char* className) : TopicFixture<T>(className) {}

    void use(Options values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    // The dialog's fields after its controls show the values and a change runs.
    Options afterChange(Options values)
    {
        MClassicOptions* dialog = set->classicDialog();
        dialog->values = std::move(values);
        dialog->updateData(false);
        dialog->optionsChanged();
        return dialog->values;
    }
    bool enabled(const char* name) const
    {
        const QWidget* widget = set->classicDialog()->template findChild<QWidget*>(name);
        return widget && widget->isEnabled();
    }
    static std::string text(const MMathList& list) { return std::string(list.plainText().constData()); }
};
