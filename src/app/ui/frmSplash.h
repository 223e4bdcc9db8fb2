#pragma once

#include <QWidget>

// The splash window of the start-up: product label and version; it closes itself.
class frmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
};
