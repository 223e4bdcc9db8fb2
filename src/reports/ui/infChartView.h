#pragma once

class QString;
class QWidget;

// The "Charts" screen as the report center holds it. The screen runs on Qt Charts, a module of its
// own (librallyon_charts) loaded when the report center is first made.
class infChartView
{
public:
    virtual ~infChartView() = default;
    virtual QWidget* widget() = 0;
    virtual void initializeControl(int cardSourceId, const QString& cardSourceName, int locationId,
                                   bool initializeForVisitors) = 0;
};
