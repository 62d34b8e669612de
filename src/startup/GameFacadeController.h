#pragma once

namespace Brickfold::Scripts {

class LoadingPage;

// The start-up's part of the game facade: the two start-up commands
// ("start.up", "init.proxies") bound to the facade, the application's
// pause, resume and quit handling, and Launch. The facade itself lives in
// the application layer, which cannot know these classes; the start-up
// binds them before it sends anything.
//
//   quit (once): a finished normal game (Win or Lose) has its save cleared;
//                the revenue record is saved; then every scene-object
//                singleton ends (MonoSingletonBase::ApplicationQuit).
//   pause:       the reminders are scheduled when the player lets the game
//                remind them (PopNoti) and notifications are enabled; a
//                normal daily game checks whether its save is from an
//                earlier day; a finished normal game of any other mode has
//                its save cleared; the revenue record is saved.
//   resume:      the rewarded-ad mark and the sharing mark are cleared and
//                the reminders cancelled.
class GameFacadeController {
public:
    GameFacadeController() = delete;

    // Binds the commands to GameFacade::Instance() and subscribes to the
    // application's lifecycle, once per process (the commands again after a
    // facade reset).
    static void InitializeController();
    // Registers the loading page's mediator and sends "start.up".
    static void Launch(LoadingPage& loadingPage);

    static void OnApplicationQuit();
    static void OnApplicationPause();
    static void OnApplicationResume();

    // Drops the lifecycle subscriptions. StartupWorld calls it as a world
    // ends.
    static void ResetForTests();
};

}  // namespace Brickfold::Scripts
