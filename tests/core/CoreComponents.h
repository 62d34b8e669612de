#pragma once

// The template components and windows the core screens are built from,
// registered as the game's start-up registers them (its list sits in the
// start-up layer, above what these tests link).

#include "content/OrvaneAPIExtension.h"
#include "core/CoreGameView.h"
#include "core/CoreGameViewMediator.h"
#include "core/GameLoseView.h"
#include "core/GameLoseViewMediator.h"
#include "core/GameStatisticsView.h"
#include "core/GameStatisticsViewMediator.h"
#include "core/GameWinView.h"
#include "core/GameWinViewMediator.h"
#include "core/KeyboardController.h"
#include "core/KeyboardKey.h"
#include "core/Line.h"
#include "core/ResetStatisticsView.h"
#include "core/ResetStatisticsViewMediator.h"
#include "core/ShareComponent.h"
#include "core/ShareLine.h"
#include "ui/CommonFloatTipsUI.h"
#include "ui/CommonTipsDialog.h"
#include "ui/UIClassRegistry.h"

namespace CoreTests {

inline void RegisterCoreComponents() {
    using namespace Orvane::UI;
    Line::RegisterComponent();
    KeyboardKey::RegisterComponent();
    KeyboardController::RegisterComponent();
    UIClassRegistry::RegisterWindow<CommonTipsDialog>();
    UIClassRegistry::RegisterWindow<CommonFloatTipsUI>();
    UIClassRegistry::RegisterWindow<CoreGameView>();
    UIClassRegistry::RegisterMediator<CoreGameView, CoreGameViewMediator>();
    UIClassRegistry::RegisterWindow<GameWinView>();
    UIClassRegistry::RegisterMediator<GameWinView, GameWinViewMediator>();
    UIClassRegistry::RegisterWindow<GameLoseView>();
    UIClassRegistry::RegisterMediator<GameLoseView, GameLoseViewMediator>();
    Orvane::OrvaneAPIExtension::RegisterTemplateComponents();
    ShareLine::RegisterComponent();
    ShareComponent::RegisterComponent();
    UIClassRegistry::RegisterWindow<GameStatisticsView>();
    UIClassRegistry::RegisterMediator<GameStatisticsView, GameStatisticsViewMediator>();
    UIClassRegistry::RegisterWindow<ResetStatisticsView>();
    UIClassRegistry::RegisterMediator<ResetStatisticsView, ResetStatisticsViewMediator>();
}

}  // namespace CoreTests
