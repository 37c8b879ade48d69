#pragma once

// MVeltraQuestionSetRecord: what the online platform receives of one question
// set besides its questions: which topic made it and with which options, its
// directions as web text, and what its questions use (choices, special
// notations, figures, the None-of-these choice, units and variable names).

#include <QByteArray>

#include "Common/ObjectModel/CString.h"

class MVeltraQuestionSetRecord
{
public:
    // The None-of-these use: no question has one, some have, all have.
    enum { noneOfTheseNever = 0, noneOfTheseSometimes = 1, noneOfTheseAlways = 2 };
    // The units the questions recorded: mixed or either, all metric, all imperial.
    enum { unitsEither = 0, unitsMetric = 1, unitsImperial = 2 };

    void setClassName(const CString& name) { m_className = name; }
    const CString& className() const { return m_className; }
    void setSettingsBytes(const QByteArray& bytes) { m_settingsBytes = bytes; }
    const QByteArray& settingsBytes() const { return m_settingsBytes; }
    void setTopicName(const CString& name) { m_topicName = name; }
    const CString& topicName() const { return m_topicName; }
    void setSourceProductName(const CString& name) { m_sourceProductName = name; }
    const CString& sourceProductName() const { return m_sourceProductName; }
    // Empty when the directions could not be written as web math.
    void setDirections(const CString& webText) { m_directions = webText; }
    const CString& directions() const { return m_directions; }
    void setMaxChoicesShown(int count) { m_maxChoicesShown = count; }
    int maxChoicesShown() const { return m_maxChoicesShown; }

    void setUsesGreatestInteger(bool on) { m_usesGreatestInteger = on; }
    bool usesGreatestInteger() const { return m_usesGreatestInteger; }
    void setUsesCombinatorics(bool on) { m_usesCombinatorics = on; }
    bool usesCombinatorics() const { return m_usesCombinatorics; }
    void setUsesVectorVariables(bool on) { m_usesVectorVariables = on; }
    bool usesVectorVariables() const { return m_usesVectorVariables; }
    void setUsesFigures(bool on) { m_usesFigures = on; }
    bool usesFigures() const { return m_usesFigures; }

    void setNoneOfTheseUse(int use) { m_noneOfTheseUse = use; }
    int noneOfTheseUse() const { return m_noneOfTheseUse; }
    void setUnits(int units) { m_units = units; }
    int units() const { return m_units; }
    void setUsesVariablePreference(bool on) { m_usesVariablePreference = on; }
    bool usesVariablePreference() const { return m_usesVariablePreference; }
    void setCustomDirections(bool on) { m_customDirections = on; }
    bool customDirections() const { return m_customDirections; }

private:
    CString m_className;
    QByteArray m_settingsBytes;
    CString m_topicName;
    CString m_sourceProductName;
    CString m_directions;
    int m_maxChoicesShown = 0;
    bool m_usesGreatestInteger = false;
    bool m_usesCombinatorics = false;
    bool m_usesVectorVariables = false;
    bool m_usesFigures = false;
    int m_noneOfTheseUse = noneOfTheseNever;
    int m_units = unitsImperial;
    bool m_usesVariablePreference = false;
    bool m_customDirections = false;
};
