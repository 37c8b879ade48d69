#pragma once

// Registration of the topic generator classes. The shared code registers its
// records with registerCommonClasses; the topics live in a library of their
// own, which that unit cannot see, so their records are built by
// registerTopicClasses, called once at start-up before the first look-up by
// name. It registers the shared records first, then the topic records in the
// order of TopicClassList.inc, the tail of the one central class list.

#include <vector>

#include "Common/ObjectModel/CObject.h"

// Declares the members of a registered topic class: its record (made on first
// use, normally by registerTopicClasses) and the getRuntimeClass override. Put
// it first in the class body (it leaves the access public); the class's source
// file defines the members with PLETHIC_TOPIC_RECORD.
#define PLETHIC_TOPIC_CLASS(Type)                                                                            \
public:                                                                                                      \
    static CRuntimeClass& classRecord();                                                                     \
    CRuntimeClass* getRuntimeClass() const override                                                          \
    {                                                                                                        \
        return &classRecord();                                                                               \
    }

// Defines, in the source file of a topic class (the one with its constructor),
// the creation function of its record, new Type (so the constructor does all
// creation steps), and Type::classRecord(), which returns the record that
// TopicRegistration.cpp makes from the class's line in TopicClassList.inc. One
// line per class, at file scope. The two halves meet only at link time, so
// TopicRegistration.cpp includes no topic header; a listed class whose source
// file lacks the line fails to link (plethicCreateTopic_<Type> is undefined), as
// does a class that has the line but no line in the list
// (plethicTopicRecord_<Type> is undefined).
#define PLETHIC_TOPIC_RECORD(Type)                                                                           \
    CObject* plethicCreateTopic_##Type();                                                                    \
    CObject* plethicCreateTopic_##Type()                                                                     \
    {                                                                                                        \
        return new Type;                                                                                     \
    }                                                                                                        \
    CRuntimeClass& plethicTopicRecord_##Type();                                                              \
    CRuntimeClass& Type::classRecord()                                                                       \
    {                                                                                                        \
        return plethicTopicRecord_##Type();                                                                  \
    }

// Defines the record of a topic class as its line in TopicClassList.inc gives
// it: the exact class name, the base-class name, the creation function of
// PLETHIC_TOPIC_RECORD and schema 1. The record is a function-local static, made
// once on the first call (also when two threads ask at once). TopicRegistration.cpp
// expands it for every line of the list; a topic class of the tests alone,
// which has no line, expands it beside its PLETHIC_TOPIC_RECORD.
#define PLETHIC_TOPIC_LISTED_RECORD(name, base, Type)                                                        \
    CObject* plethicCreateTopic_##Type();                                                                    \
    CRuntimeClass& plethicTopicRecord_##Type();                                                              \
    CRuntimeClass& plethicTopicRecord_##Type()                                                               \
    {                                                                                                        \
        static CRuntimeClass record(name, base, &plethicCreateTopic_##Type, 1);                              \
        return record;                                                                                       \
    }

// Builds and registers every shared record, then every topic record, in list
// order; later calls change nothing. Returns the number of topic classes.
int registerTopicClasses();

// The registered topic class names in list order.
const std::vector<const char*>& topicClassNames();
