// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The principle page of the HF transformer: the mains transformer's drawing with a ferrite core
// (ten dark red outlines, a black front sheet), its labels in colour and its own texts.

#include "topics/transformer/principle.h"

namespace volterna {

PrincipleLook hfPrincipleLook();

}  // namespace volterna
