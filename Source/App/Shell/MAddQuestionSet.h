#pragma once

// Adding question sets of a topic to the worksheet from a row of the topic list:
// the topic's options dialog, generation, and "Add && Continue", which adds the
// set and at once offers the next one with the same options.

class MDocument;
class QListWidgetItem;
class QWidget;

// What the main window's activation of a topic row does. A row without a class
// adds nothing and shows the "Not a Topic" notice while that warning is on.
// Each added set is appended to the document, renumbered and marked modified
// (one undo step each). The parent is the parent of the notice.
void addQuestionSetsFromRow(QListWidgetItem* item, MDocument& document, QWidget* parent);
