#pragma once

#include "platform/Json.h"

// A payment gateway the site offers: the gateway's own object as the site sends it ("title" is what the
// user sees) plus "method_key", the gateway's key that goes back to the site with a payment.
using PaymentMethod = Json;

// A paid posting package ("id", "pack_name", "price"), exactly as the site sends it.
using AdPackage = Json;
