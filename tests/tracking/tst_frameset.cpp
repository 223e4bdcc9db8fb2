#include <QtTest/QtTest>

#include "tracking/IFrameSet.h"

// A host may hold a plain frame set before its implementer exists: every operation must be
// harmless and both questions must keep the host from acting on a frame that is not there.
class tst_frameset : public QObject
{
    Q_OBJECT
private slots:
    void plainSetDoesNothingAndAnswersFalse()
    {
        IFrameSet set;
        set.Initialize();
        set.ResetUI();
        set.NextButtonClicked();
        set.BackButtonClicked();
        set.SetActiveFrame(3);
        set.TransitionFrame(true);
        set.ShowActiveFrame(true);
        set.HideFrames();
        set.DrawBackground();
        set.PositionActiveFrame();
        set.SetFocusForActiveFrame();
        QVERIFY(!set.IsFirstFrameActive());
        QVERIFY(!set.SaveActiveFrameData());
    }
};

QTEST_GUILESS_MAIN(tst_frameset)
#include "tst_frameset.moc"
