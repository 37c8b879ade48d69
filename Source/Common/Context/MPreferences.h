#pragma once

// The user's preferences: the defaults of a new worksheet (page, margins,
// heading), how questions and choices are made, and the program's own
// behaviour. One record lives in the application object and is read directly
// by every subsystem; it is kept in the settings group "Defaults". Worker
// threads read it without a lock, so it is written on the GUI thread only.

#include <QDate>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MNotation.h"

class MHeading;

class MPreferences
{
public:
    // Texts empty, dates null; setDefaults gives every other field its value.
    MPreferences();

    void setDefaults();
    // Reads every key of "Defaults". A missing key gives the default. A value
    // that does not read as its kind, or lies outside what the preferences
    // dialog can produce, is damage: the last good copy's value of the key
    // stands in, else the key's conversion rule or the default
    // (MSettingsFile::value).
    void load();
    // Writes every key through the checked sync; false when the file could not
    // be written ('status' as MSettingsFile::syncChecked gives it).
    bool save(int* status = nullptr) const;

    // The heading of a new worksheet. It and chooseMergeMethod build document
    // objects, so they are defined with them (Document/MPreferencesDocument.cpp).
    MHeading defaultHeading() const;
    QSize toolbarIconSize() const;
    // The notation of the user's drawings and texts: the four notation fields.
    MNotation notation() const;
    // The merge method to use now: 0 or 1, asking the user when the field is 2;
    // 3 when the user cancelled.
    int chooseMergeMethod();

    // Greatest-integer notation: 1 single bracket, 2 hollow bracket, 3 floor.
    qint32 greatIntStyle = 0;
    // Permutations and combinations: 0 with subscripts, 1 function notation P(n, r).
    qint32 combinatoricsStyle = 0;
    // Vector variables: 0 bold letter, 1 arrow above the letter.
    qint32 vectorStyle = 0;
    // Units in word problems: 0 either, 1 metric, 2 imperial.
    qint32 units = 0;
    // Variable letters: 0 each topic's default, 1 prefer x.
    qint32 variablePreference = 0;
    // Factor applied to every pen width of figures and graphs (stored × 100).
    double lineThickness = 1.0;
    // Five choice letters, or ten as two groups of five joined by " - ".
    CString letters;
    qint32 tightLayout = 0;
    // Scrambling choices always moves the correct answer.
    qint32 scramble = 0;
    qint32 showReadOnlyNotice = 0;
    // 0 put similar questions together, 1 one worksheet after the other, 2 ask.
    qint32 mergeMethod = 0;
    qint32 autoCheckForUpdates = 0;
    qint32 showNotifications = 0;
    qint32 showTips = 0;
    qint32 multiThreaded = 0;
    qint32 warnOnHeadingClick = 0;
    // 0 alphabetical index order, 1 chapter order.
    qint32 sortBy = 0;
    // 0 and 1 switch to HTTPS when SSL is available, 2 never switches.
    qint32 useHttps = 0;
    qint32 largeToolbarIcons = 0;
    // Qt page-size identifier of a new worksheet.
    qint32 defaultPageSize = 0;
    // 0 portrait, 1 landscape.
    qint32 defaultPageOrientation = 0;
    // Left, top, right and bottom page margins of a new worksheet, in twips.
    QMargins margins;
    CString subtitle;
    CString title;
    CString nameLineLabel;
    CString dateLineLabel;
    CString periodLineLabel;
    CString additionalLineLabel;
    qint32 nameLine = 0;
    qint32 dateLine = 0;
    qint32 periodLine = 0;
    qint32 includeVersion = 0;
    qint32 additionalLine = 0;
    // Choices shown in a multiple-choice question.
    qint32 numChoices = 0;
    // "None of these": 0 never, 1 in half of the questions, 2 always.
    qint32 noneOfThese = 0;
    qint32 showPunchHoles = 0;
    qint32 pageNum = 0;
    qint32 veltraRememberEmail = 0;
    qint32 veltraAutoSignOut = 0;
    // The version that last saved the preferences.
    CString lastRunVersion;
    QDate lastUpdateCheck;
    QDate nextNotificationCheck;

private:
    void loadFromSettings();
};

// Five letters or digits, or two groups of five joined by " - ": the choice
// letters the preferences keep.
bool isChoiceLetterSet(const CString& letters);

// The names under which a question set's notation settings are sent to the
// online platform; "Unknown" for a value without a name.
QString combinatoricsStyleName(int value);
QString greatestIntStyleName(int value);
QString unitsName(int value);
QString noneOfTheseName(int value);
QString variablePreferenceName(int value);
QString vectorNotationStyleName(int value);
