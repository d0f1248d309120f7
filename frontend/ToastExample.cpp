/*
 * Shows the class's fixed text as a short platform toast.
 */
#include "frontend/ToastExample.h"

#include "platform/toast.h"

void ToastExample::Toast() {
    engine::toast().show(kText, engine::ToastLength::Short);
}
