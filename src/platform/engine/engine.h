// What a component usually needs of the engine.
#pragma once

#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
