/*
 * Passes the button's click on to StoreLinks with the configured address.
 */
#include "frontend/UpdateNow.h"

void UpdateNow::UpdateButtonClick() {
    StoreLinks::OpenAppDetails(storeAddress, "UpdateNow");
}
