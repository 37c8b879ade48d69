// Builds the topic class records in the order of TopicClassList.inc. Each
// record is a function-local static, so it is made exactly once (also when two
// threads ask at once) and in the order registerTopicClasses asks for them. This
// unit sees no topic class: a record's creation function and the class's
// classRecord() are defined in the class's own source file
// (PLETHIC_TOPIC_RECORD), and the linker joins the two.

#include "Topics/MTopicRegistration.h"

#include "Common/Registry/MClassRegistration.h"

#define PLETHIC_TOPIC(name, base, Type, ...) PLETHIC_TOPIC_LISTED_RECORD(name, base, Type)
#include "Topics/TopicClassList.inc"
#undef PLETHIC_TOPIC

int registerTopicClasses()
{
    // The topic list continues the shared one.
    registerCommonClasses();
    int count = 0;
#define PLETHIC_TOPIC(name, base, Type, ...)                                                                 \
    plethicTopicRecord_##Type();                                                                             \
    ++count;
#include "Topics/TopicClassList.inc"
#undef PLETHIC_TOPIC
    return count;
}

const std::vector<const char*>& topicClassNames()
{
    static const std::vector<const char*> names = {
#define PLETHIC_TOPIC(name, base, Type, ...) name,
#include "Topics/TopicClassList.inc"
#undef PLETHIC_TOPIC
    };
    return names;
}
