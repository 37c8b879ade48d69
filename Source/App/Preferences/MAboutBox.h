#pragma once

// The about box: the program's title, its edition and version, and the maker.

#include "Common/Document/MFixedSizeDialog.h"

class MAboutBox : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MAboutBox(QWidget* parent = nullptr);
};
