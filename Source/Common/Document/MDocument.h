#pragma once

// The one open worksheet: its heading, page settings and question sets. For now
// it is the empty worksheet that the application object holds from start-up.

#include <QObject>

class MDocument : public QObject
{
    Q_OBJECT

public:
    explicit MDocument(QObject* parent = nullptr);
    ~MDocument() override;
};
