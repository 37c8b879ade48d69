#include <memory>

#include <QBuffer>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/Toolkit/MDeepCopy.h"

TEST(MDeepCopyTest, CloneIsASeparateObjectOfTheSameClass)
{
    MMathList list;
    list.append(MMathObject("Solve "));
    list.append(MMathObject(MExpression("x^2-4")));
    std::unique_ptr<CObject> copy(cloneBySerialization(&list));
    auto* cloned = dynamic_cast<MMathList*>(copy.get());
    ASSERT_TRUE(cloned);
    EXPECT_TRUE(cloned->equals(list));
    cloned->append(MMathObject("more"));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(cloned->count(), 3);
}

TEST(MDeepCopyTest, CopyBuffer)
{
    QBuffer empty;
    std::unique_ptr<QBuffer> copy(copyBuffer(&empty));
    EXPECT_TRUE(copy->isOpen());
    EXPECT_TRUE(copy->isReadable());
    EXPECT_TRUE(copy->isWritable());
    EXPECT_EQ(copy->size(), 0);

    QBuffer full;
    full.setData("abc", 3);
    std::unique_ptr<QBuffer> second(copyBuffer(&full));
    EXPECT_EQ(second->pos(), 0);
    EXPECT_EQ(second->readAll(), QByteArray("abc"));
    second->write("d");
    EXPECT_EQ(full.data(), QByteArray("abc"));
    EXPECT_EQ(second->parent(), nullptr);
}
