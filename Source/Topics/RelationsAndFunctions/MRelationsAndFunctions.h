#pragma once

// Discrete relations: a relation of a few ordered pairs of small integers,
// given as a table, a set of ordered pairs, a graph or a mapping diagram; the
// student represents it another way, states its domain and range, or tells
// whether it is a function. Two preset classes serve the topic index.

#include <memory>

#include "Common/Graphs/MPlaneCache.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/MModernTopic.h"
#include "Topics/MTopicRegistration.h"

class MGeometryGraph;
class MMappingDiagram;
class MMathList;

namespace Ui {
class MRelationsAndFunctionsZtOptions;
}

class MRelationsAndFunctionsZtOptions : public MModernOptions
{
    Q_OBJECT

public:
    // pairCount is the decimal value of the pair-count combo box's text.
    enum Option {
        pairCount,
        tablesHorizontal,
        provideBlankGraph,
        mappingHeading,
        given,
        representAsTable,
        representAsPairs,
        representAsGraph,
        representAsMappingDiagram,
        determineDomainAndRange,
        determineIfFunction,
        count
    };
    enum Given { givenTable, givenPairs, givenGraph, givenMappingDiagram };

    explicit MRelationsAndFunctionsZtOptions(QWidget* parent = nullptr);
    ~MRelationsAndFunctionsZtOptions() override;

    void exchangeOptions(MDataExchange& dx) override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MRelationsAndFunctionsZtOptions> ui;
};

class MRelationsAndFunctionsZtGenerator : public MModernTopic<MRelationsAndFunctionsZtOptions>
{
    PLETHIC_TOPIC_CLASS(MRelationsAndFunctionsZtGenerator)

public:
    using Opt = MRelationsAndFunctionsZtOptions;
    enum { kindCode = 385, pairCapacity = 10, minPairs = 4, maxPairs = 8 };

    MRelationsAndFunctionsZtGenerator();

    // Topic part, after MGenerator's part:
    //   int32 schema (1), int32 isMultipleChoice, int32 given, CString pair
    //   count (decimal text), byte tablesHorizontal, byte provideBlankGraph,
    //   int32 mappingHeading, then six task bytes: graph, table, pairs,
    //   mapping diagram, domain and range, function.
    // Schema history: 1 is the only schema.
    void serialize(CArchive& ar) override;

    void buildQuestion(bool forWrongChoice) override;
    void setDirectionsAndTitle() override;

    // The pair count a stored or chosen text names; false when it is not a
    // count the dialog offers (4 to 8).
    static bool pairCountFromText(const CString& text, int& count);
    // A working copy's count kept within what the pair array and the dialog allow.
    static int clampPairCount(int count);

    void fillMappingDiagram(MMappingDiagram& diagram, const MOrderedPair* pairs, int n) const;
    MShape* relationTableShape(const MOrderedPair* pairs, int n, bool highlightHeader) const;

    // The relation of the last question built for real; its wrong choices
    // are built mostly from these pairs.
    MOrderedPair storedPairs[pairCapacity];
    bool isFunction = false;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    void loadOptions(CArchive& ar);
    bool drawRelation(MOrderedPair* pairs, int n, bool forWrongChoice);
    void buildBody(const MOrderedPair* pairs, int n);
    void buildAnswer(const MOrderedPair* pairs, int n, bool forWrongChoice);
    void buildGraphAnswer(MMathList& work, const MOrderedPair* pairs, int n, bool forWrongChoice);
    int workingSpace(const MOrderedPair* pairs, int n) const;
    std::unique_ptr<MGeometryGraph> relationPlane(const char* name, int size, bool build);

    MPlaneCache m_planes;
};

class MRelationsDomainRangeZtGenerator : public MRelationsAndFunctionsZtGenerator
{
    PLETHIC_TOPIC_CLASS(MRelationsDomainRangeZtGenerator)

public:
    MRelationsDomainRangeZtGenerator();
};

class MRelationsVLTZtGenerator : public MRelationsAndFunctionsZtGenerator
{
    PLETHIC_TOPIC_CLASS(MRelationsVLTZtGenerator)

public:
    MRelationsVLTZtGenerator();
};
