#include "ActiveTab.h"

#include "AppEvents.h"
#include "DataStore.h"

void setActiveTab(int tab)
{
    DataStore::shared().standardStore().setValue(QStringLiteral("activeTab"), qint64 {tab});
    AppEvents::publishActiveTabChanged(tab);
}
