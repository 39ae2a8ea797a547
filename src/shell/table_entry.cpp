#include "shell/table_entry.h"

#include "engine/core/log.h"

// Until the table screen is part of the build, no game can start from the menus.
engine::Scene* createTableScene(int gameMode) {
    ENGINE_LOG_ERROR("createTableScene(%d): the table screen is not available in this build", gameMode);
    return nullptr;
}
