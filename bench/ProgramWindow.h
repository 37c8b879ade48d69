#pragma once

// What the benchmarks that drive the program's own main window share: the
// topic rows in the course's order, and the answers a teacher gives to the
// options dialog of a topic when adding a set.

#include <chrono>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QTimer>

class MQueryOptions;
class MTopicCatalogue;
class QListWidgetItem;

// The topic rows in the course's order, one row a topic.
std::vector<QListWidgetItem*> topicRows(const MTopicCatalogue& catalogue);

// A topic's row of the course order, or else of the index; null without one.
QListWidgetItem* rowOfTopic(const MTopicCatalogue& catalogue, const char* className);

// Answers every topic options dialog that opens as a teacher adding a set of
// `quantity` would: the quantity typed in, then OK (the moment of the click
// kept); the notice of a set left short is answered OK.
class OptionsAnswerer : public QObject
{
public:
    explicit OptionsAnswerer(int quantity = 30);

    std::chrono::steady_clock::time_point clicked;

private:
    void poll();
    QTimer m_timer;
    QPointer<MQueryOptions> m_last;
    int m_quantity;
};
