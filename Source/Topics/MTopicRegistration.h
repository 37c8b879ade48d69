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
// use, normally by registerTopicClasses), the creation function the record
// calls and the getRuntimeClass override. Put it first in the class body.
#define PLETHIC_TOPIC_CLASS(Type)                                                                            \
public:                                                                                                      \
    static CRuntimeClass& classRecord();                                                                     \
    static CObject* createObject()                                                                           \
    {                                                                                                        \
        return new Type;                                                                                     \
    }                                                                                                        \
    CRuntimeClass* getRuntimeClass() const override                                                          \
    {                                                                                                        \
        return &classRecord();                                                                               \
    }

// Builds and registers every shared record, then every topic record, in list
// order; later calls change nothing. Returns the number of topic classes.
int registerTopicClasses();

// The registered topic class names in list order.
const std::vector<const char*>& topicClassNames();
