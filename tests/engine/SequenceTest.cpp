/*
 * Plays sequences of tweens, intervals and callbacks on the main TweenManager and compares a log
 * of what ran, and when, with the expected order. The fixture keeps its own clock beside the
 * manager's updates, and callbacks made by its helpers stamp their entries with that clock. The
 * cases go through placing steps in time, long frames, both kinds of loop, nesting, refused steps,
 * the death of an owner, and callbacks that end their own sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/TweenManager.h"
#include "engine/TweenShortcuts.h"
#include "engine/World.h"

using namespace Engine;

namespace {

// An eighth of a second is exact in binary, so sums of steps carry no rounding error and the
// logged times can be compared as text.
constexpr float kStep = 0.125f;

// Steps the main tween manager by hand and writes what happened, with the
// time it happened at, to a log.
class SequenceTest : public ::testing::Test {
protected:
    void Step(float seconds) {
        for (float t = 0; t < seconds; t += kStep) {
            // The clock moves before the update, so a callback run by the update logs the time at
            // the end of that step.
            mNow += kStep;
            TweenManager::Main().Update(kStep);
        }
    }

    std::function<void()> Note(std::string what) {
        // The text has six decimals and the first five characters are kept, so 0.125000 becomes
        // 0.125. That gives three decimals only while the time is below 10.
        return [this, what] { mLog.push_back(what + "@" + std::to_string(mNow).substr(0, 5)); };
    }

    // A tween of a float with its start and end written to the log.
    Tween Logged(const std::string& name, float duration) {
        return TweenShortcuts::Value(0, 1, duration, [](float) {}).OnStart(Note(name + "+")).OnComplete(Note(name + "-"));
    }

    float mNow = 0;
    std::vector<std::string> mLog;
    // Declared after the log and therefore destroyed before it.
    World world;
};

TEST_F(SequenceTest, StepsRunAtTheirPlacesInTime) {
    Sequence sequence = Sequence::Create();
    // PrependInterval moves everything placed so far by 0.25: A then runs from 0.25 to 1.25, B
    // from 0.25 to 0.75 and C from 0.5 to 0.75, with mid at 1 and end at 1.75. D is appended at
    // 1.75, waits out its delay until 2 and ends at 2.25.
    sequence.Append(Logged("A", 1))
        .Join(Logged("B", 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(Note("end"))
        .Insert(0.25f, Logged("C", 0.25f))
        .InsertCallback(0.75f, Note("mid"))
        .PrependInterval(0.25f)
        .Append(Logged("D", 0.25f).SetDelay(0.25f))
        .OnStart(Note("seq+"))
        .OnComplete(Note("seq-"));
    EXPECT_FLOAT_EQ(sequence.GetDuration(), 2.25f);

    Step(3);
    // The sequence itself starts on the first update, though its first tween waits for the
    // prepended interval. At a shared time the tweens are logged in the order they were added, and
    // the sequence completes after its last tween.
    const std::vector<std::string> expected = {
        "seq+@0.125",
        "A+@0.250", "B+@0.250",
        "C+@0.500",
        "B-@0.750", "C-@0.750",
        "mid@1.000",
        "A-@1.250",
        "end@1.750",
        "D+@2.000",
        "D-@2.250", "seq-@2.250",
    };
    EXPECT_EQ(mLog, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, QueuedTweensContinueFromWhereTheEarlierOnesEnded) {
    GameObject* card = GameObject::Create("card");
    Sequence::Create()
        .AppendInterval(0.25f)
        .Append(TweenShortcuts::Scale(card, Vec3{1.5f, 1.5f, 0.5f}, 0.5f))
        .Append(TweenShortcuts::Scale(card, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(1);
    Step(0.75f);
    EXPECT_EQ(card->Rect().localScale, (Vec3{1.5f, 1.5f, 0.5f}));
    // Halfway through the second tween x is midway between 1.5 and 1. The tween must therefore
    // have read its start value when its turn came, after the first one had ended.
    Step(0.25f);
    EXPECT_FLOAT_EQ(card->Rect().localScale.x, 1.25f);
    Step(0.25f);
    EXPECT_EQ(card->Rect().localScale, (Vec3{1, 1, 1}));
}

TEST_F(SequenceTest, OneLongFrameRunsEveryStepInOrder) {
    Sequence sequence = Sequence::Create();
    sequence.AppendCallback(Note("first"))
        .Append(Logged("A", 0.5f))
        .AppendCallback(Note("between"))
        .Append(Logged("B", 0.5f))
        .OnComplete(Note("done"));
    // The manager is updated directly with one frame of 5 seconds, so the clock is set by hand to
    // match. The whole sequence lasts 1 second and fits in that frame.
    mNow = 5;
    TweenManager::Main().Update(5);
    EXPECT_EQ(mLog, (std::vector<std::string>{"first@5.000", "A+@5.000", "A-@5.000", "between@5.000", "B+@5.000",
                                              "B-@5.000", "done@5.000"}));
}

TEST_F(SequenceTest, RestartLoopsRewindTheTweensAndRepeatTheCallbacks) {
    GameObject* light = GameObject::Create("light");
    int turns = 0;
    Sequence spin = Sequence::Create()
                        .AppendCallback([&turns] { ++turns; })
                        .Append(TweenShortcuts::Rotate(light, 180, 1).SetEase(Ease::Linear))
                        .Append(TweenShortcuts::Rotate(light, 360, 1).SetEase(Ease::Linear))
                        .SetLoops(-1);
    // One loop lasts 2 seconds. At 1.5 the second tween is halfway from 180 to 360, at 270; at 2.5
    // the next loop is halfway through its first tween, at 90.
    Step(1.5f);
    EXPECT_FLOAT_EQ(light->Rect().rotation, 270);
    Step(1);
    EXPECT_FLOAT_EQ(light->Rect().rotation, 90) << "the second loop starts again from 0";
    EXPECT_EQ(turns, 2);
    // 20000 steps of 0.125 are 2500 seconds, or 1250 whole loops. The turns go from 2 to 1252 and
    // the angle ends where it was.
    for (int frame = 0; frame < 20000; ++frame) TweenManager::Main().Update(kStep);
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_EQ(turns, 1252);
    EXPECT_FLOAT_EQ(light->Rect().rotation, 90);
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsAndPassCallbacksBothWays) {
    float value = -1;
    Sequence sequence = Sequence::Create();
    sequence.AppendInterval(0.5f)
        .Append(TweenShortcuts::Value(0, 10, 1, [&value](float v) { value = v; }).SetEase(Ease::Linear))
        .InsertCallback(1, Note("cb"))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Note("done"));
    // One pass lasts 1.5 seconds. The way back meets the callback, placed at 1, half a second
    // after turning, at 2. The value is back at 0 by 2.5, and the opening interval then holds it
    // until the end at 3.
    Step(1.5f);
    EXPECT_EQ(value, 10);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    Step(1.25f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(mLog, (std::vector<std::string>{"cb@1.000", "cb@2.000", "done@3.000"}));
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    Sequence inner = Sequence::Create();
    inner.AppendCallback(Note("in0")).Append(Logged("I", 0.5f)).AppendCallback(Note("in1"));
    Sequence outer = Sequence::Create();
    outer.Append(Logged("O", 0.25f)).Append(inner).AppendCallback(Note("out")).SetLoops(2);
    inner.Kill();  // refused: the outer sequence owns it now
    EXPECT_TRUE(inner.IsActive());
    Step(1.5f);
    // One loop lasts 0.25 + 0.5 = 0.75 seconds. The second loop repeats the callbacks and the
    // completions, but not the start notes O+ and I+.
    const std::vector<std::string> expected = {
        "O+@0.125", "O-@0.250", "in0@0.250", "I+@0.250", "I-@0.750", "in1@0.750", "out@0.750",
        "O-@1.000", "in0@1.000", "I-@1.500", "in1@1.500", "out@1.500",
    };
    EXPECT_EQ(mLog, expected);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, RefusesStepsThatWouldBreakIt) {
    Tween running = Logged("R", 1);
    Step(kStep);
    Sequence late = Sequence::Create();
    late.Append(running);  // already started: stays on its own
    EXPECT_EQ(late.GetDuration(), 0);
    // Adding a sequence to itself is refused too and leaves it empty.
    late.Append(late);
    EXPECT_EQ(late.GetDuration(), 0);

    Sequence started = Sequence::Create().AppendInterval(1);
    Step(kStep);
    started.AppendCallback(Note("never"));
    Step(0.5f);
    // Only 0.75 of the tween's 1 second has passed, so being refused by the sequence has not
    // stopped it.
    EXPECT_TRUE(running.IsActive());
    EXPECT_EQ(mLog, (std::vector<std::string>{"R+@0.125"}));
}

TEST_F(SequenceTest, DiesSilentlyWithTheOwnerOfAnyTweenInIt) {
    GameObject* tip = GameObject::Create("tip");
    GameObject* other = GameObject::Create("other");
    Sequence sequence = Sequence::Create();
    sequence.Append(TweenShortcuts::MoveWorldBy(tip, {0, 2}, 1.5f))
        .Join(TweenShortcuts::Rotate(other, 90, 1.5f))
        .InsertCallback(1, Note("later"))
        .OnComplete(Note("done"))
        .OnKill(Note("kill"));
    Step(0.5f);
    // Only one of the two targets goes, but the whole sequence ends with it. Neither the
    // completion note nor the kill note is written, although the steps below run past its full
    // length.
    GameObject::Destroy(tip);
    Scene::Current().CollectGarbage();
    Step(2);
    EXPECT_TRUE(mLog.empty());
    EXPECT_FALSE(sequence.IsActive());

    GameObject* window = GameObject::Create("window");
    // This sequence holds no tweens, so the owner given to Create is its only tie to the window.
    Sequence bound = Sequence::Create(window).AppendInterval(1).AppendCallback(Note("bound"));
    Step(0.5f);
    GameObject::Destroy(window);
    Step(1);
    EXPECT_TRUE(mLog.empty());
    EXPECT_FALSE(bound.IsActive());
}

TEST_F(SequenceTest, CallbacksMayKillOrCompleteTheSequence) {
    Sequence killed = Sequence::Create();
    // The callback stands at time 0 and kills the sequence on the first update, before K can
    // start, so no K+ is logged.
    killed.AppendCallback([&killed] { killed.Kill(); }).Append(Logged("K", 1)).OnKill(Note("killed"));
    Sequence completed = Sequence::Create();
    // Complete is called at 0.25 of a 1-second tween: C jumps to its end and logs its completion
    // before the sequence logs its own.
    completed.Append(Logged("C", 1)).InsertCallback(0.25f, [&completed] { completed.Complete(); }).OnComplete(Note("completed"));
    Step(1);
    EXPECT_EQ(mLog, (std::vector<std::string>{"killed@0.125", "C+@0.125", "C-@0.250", "completed@0.250"}));
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(completed.IsActive());
}

}  // namespace
