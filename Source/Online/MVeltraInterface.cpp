#include "Online/MVeltraInterface.h"

MVeltraInterface::MVeltraInterface(QObject* parent) : QObject(parent) {}

MVeltraInterface::~MVeltraInterface() = default;
