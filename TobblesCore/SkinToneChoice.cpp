/*
 * Saves the chosen skin tone option in the shared store, then publishes it to the screens.
 */
#include "core/SkinToneChoice.h"

#include "core/AppEvents.h"
#include "core/DataStore.h"

void chooseSkinTone(int option)
{
    DataStore::shared().setSkinTone(option);
    AppEvents::publishSkinToneChanged(option);
}
