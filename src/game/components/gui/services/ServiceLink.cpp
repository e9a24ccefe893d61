/*
 * Ties the interface lock to a time limit: a wait locks first and then starts its deadline, an
 * answer stops the deadline before unlocking, and sign-in has its own.
 */
#include "game/components/gui/services/ServiceLink.h"

#include "game/components/logic/LogicComponent.h"
#include "platform/Log.h"

namespace pelvorn {

void ServiceLink::servicesOut(const std::string& str) {
    trace("{}", str);
    logic().debugPrint(str);
}

void ServiceLink::awaitAnswer() {
    lock();
    answerDeadline_.start();
}

void ServiceLink::answerArrived() {
    answerDeadline_.stop();
    unlock();
}

void ServiceLink::signIn() {
    if (playGamesServices) {
        signInDeadline_.start();
        playGamesServices->signIn();
    }
}

} // namespace pelvorn
