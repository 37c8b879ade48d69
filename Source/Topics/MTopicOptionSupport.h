#pragma once

// What the classic and the modern topic frames do the same way with an option
// record held as int32 values: bounded access by option index, the exchange of
// one value with its control, the enabling rule of a check box, the range
// label, and the check of a value read from a file.

#include <vector>

#include <QtGlobal>

class MDataExchange;
class QAbstractButton;
class QObject;
class QString;
class QWidget;

// How an option int meets its control when the dialog exchanges its data. A
// check box of a byte option goes through the bool exchange; a combo box of a
// text option exchanges the option's text (see MOptionTable.h).
enum class MControl { radioGroup, checkBox, slider, comboIndex, quantity, checkBoxBool, comboText };

// The value of the option, or 0 for an index outside the record.
qint32 optionValueAt(const std::vector<qint32>& values, int option);
// Ignores an index outside the record.
void setOptionValueAt(std::vector<qint32>& values, int option, qint32 value);
// Sets the option when it holds another value; true when it changed (a rule
// of a dialog applied to a record reports whether it repaired anything).
bool changeOptionValueAt(std::vector<qint32>& values, int option, qint32 value);

// Whether any of the options first .. last (a row of check boxes) is set.
bool anyOptionSet(const std::vector<qint32>& values, int first, int last);

// Exchanges one option int with its control; the quantity is not a control of
// the option record and a text needs its field, so both are left to the caller.
void exchangeOptionControl(MDataExchange& dx, MControl control, QWidget* widget, qint32& field);

// When not allowed the check box is unchecked and disabled and its option
// cleared; otherwise it is enabled again.
void allowOptionCheckBox(QAbstractButton* box, std::vector<qint32>& values, int option, bool allowed);

// Sets the text of the dialog's "rangeLabel", when it has one.
void setDialogRangeText(QObject* dialog, const QString& text);

// A value read from a file that the options dialog cannot produce becomes the
// default, with a log line naming the class and the option.
qint32 checkedStoredOption(const char* className, const char* optionName, qint32 value, qint32 defaultValue,
                           qint32 minimum, qint32 maximum);

// The log line of options loaded from a file that the topic had to repair
// because their combination leaves nothing to generate.
void reportRepairedOptions(const char* className);
