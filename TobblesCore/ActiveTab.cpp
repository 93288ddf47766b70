/*
 * Stores the tab under "activeTab" before publishing it, so subscribers reading the store see the
 * new value.
 */
#include "core/ActiveTab.h"

#include "core/AppEvents.h"
#include "core/DataStore.h"

void setActiveTab(int tab)
{
    DataStore::shared().standardStore().setValue(QStringLiteral("activeTab"), qint64 {tab});
    AppEvents::publishActiveTabChanged(tab);
}
