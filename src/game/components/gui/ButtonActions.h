#pragma once

#include <string_view>

namespace pelvorn {

class ButtonHops;
class ButtonSignals;
class LogicComponent;
class MemberTable;
class Menu;
class Pages;
class SceneNode;
class ServiceBridge;
class VolumeSwitches;
struct PointerDrag;

/// What each button does. A handler gets the node that was tapped; most then only set it hopping, and act when the
/// hop's end calls them again with null.
class ButtonActions {
public:
    ButtonActions(ButtonHops& hops, PointerDrag& drag, Menu& menu, Pages& pages, VolumeSwitches& volumes,
                  LogicComponent& logic, ServiceBridge& services)
        : hops_(hops), drag_(drag), menu_(menu), pages_(pages), volumes_(volumes), logic_(logic), services_(services) {}

    void connect(ButtonSignals& signals);

    static const MemberTable& recordMembers();

private:
    using Handler = void (ButtonActions::*)(SceneNode* tapped);

    /// Logs the call. For a tap it starts the hop and answers false; after the hop, true.
    bool afterHop(std::string_view logLine, SceneNode* tapped, Handler handler);

    void playBtnClick(SceneNode* tapped);
    void optionsBtnClick(SceneNode* tapped);
    void backBtnClick(SceneNode* tapped);
    void musicBtnClick(SceneNode* tapped);
    void sfxBtnClick(SceneNode* tapped);
    void facebookBtnClick(SceneNode* tapped);
    void twitterBtnClick(SceneNode* tapped);
    void restartBtnClick(SceneNode* tapped);
    void highscoreBtnClick(SceneNode* tapped);
    void rateusBtnClick(SceneNode* tapped);
    void emailBtnClick(SceneNode* tapped);
    void shareBtnClick(SceneNode* tapped);
    void rewardedBtnClick(SceneNode* tapped);

    // These act at once.
    void openBtnClick(SceneNode* tapped);
    void openYesBtnClick(SceneNode* tapped);
    void pigBtnClick(SceneNode* tapped);
    void heroBtnClick(SceneNode* tapped);
    void langBtnClick(SceneNode* tapped);

    void rateGame();

    ButtonHops& hops_;
    PointerDrag& drag_;
    Menu& menu_;
    Pages& pages_;
    VolumeSwitches& volumes_;
    LogicComponent& logic_;
    ServiceBridge& services_;
};

} // namespace pelvorn
