#pragma once

#include "drill/game_engine.h"
#include "drill/points.h"
#include "support/record_lines.h"
#include "support/scripted_seams.h"

#include <QTemporaryDir>

#include <memory>

// A game engine on scripted seams and a fresh data root.
struct EngineFixture {
    ScriptedAnswerClock clock;
    ScriptedRandomSource random;
    ScriptedWallClock wallClock;
    QTemporaryDir dataRoot;
    std::unique_ptr<GameEngine> engine;

    EngineFixture()
    {
        engine = std::make_unique<GameEngine>(clock, random, wallClock);
        engine->setDataRoot(dataRoot.path());
        engine->setPlayerName(QStringLiteral("Ada"));
        engine->initialise();
    }

    GameEngine& e() { return *engine; }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            engine->clockTick();
    }

    // Start in `mode`; the first draw after the pass phrase asks `firstButton`.
    void startAndCountDown(int mode, int firstButton)
    {
        engine->chooseGameMode(mode);
        random.queue.append(0.5f); // pass phrase number 5
        engine->start();
        random.pushButton(firstButton);
        ticks(100);
    }

    QStringList recordLines() const { return readRecordLines(engine->recordPath()); }
};
