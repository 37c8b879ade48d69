#include "Online/MVeltraInterface.h"

MVeltraInterface::MVeltraInterface(QObject* parent) : QObject(parent) {}

MVeltraInterface::~MVeltraInterface() = default;

void MVeltraInterface::loadStoredSignIn() {}

void MVeltraInterface::saveOnClose() {}

void MVeltraInterface::release()
{
    disconnect(this, nullptr, nullptr, nullptr);
}

bool MVeltraInterface::isSignedIn() const
{
    return false;
}
