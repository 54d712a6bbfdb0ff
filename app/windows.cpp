// SPDX-FileCopyrightText: 2026 The Volterna team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows.h"

#include "app/menutable.h"
#include "shell/debut.h"
#include "shell/exemple.h"
#include "shell/menu.h"
#include "shell/msge.h"
#include "shell/oscillo.h"
#include "shell/photo.h"
#include "shell/program.h"
#include "shell/result.h"
#include "shell/tarvelon.h"
#include "shell/valeur.h"
#include "topics/filter/condo.h"
#include "topics/filter/filtrelc.h"
#include "topics/heatsink/dissip.h"
#include "topics/hftransformer/exhf.h"
#include "topics/hftransformer/transhf.h"
#include "topics/linear/linear.h"
#include "topics/rectifier/redress.h"
#include "topics/switching/decoup.h"
#include "topics/switching/fly.h"
#include "topics/transformer/transfo.h"

namespace volterna {

// Each WindowId gets a freshly made window of its class. Menu is built from the table of
// app/menutable.cpp. Exemple is the only window given something of the program: its
// exempleStandingCaption.
Window* createWindow(WindowId id, Program& program) {
    switch (id) {
    case WindowId::Debut: return new Debut;
    case WindowId::Menu: return new Menu(menuTable());
    case WindowId::Valeur: return new Valeur;
    case WindowId::Msge: return new Msge;
    case WindowId::Result: return new Result;
    case WindowId::Exemple: return new Exemple(program.exempleStandingCaption);
    case WindowId::Photo: return new Photo;
    case WindowId::Tarvelon: return new Tarvelon;
    case WindowId::Linear: return new Linear;
    case WindowId::Decoup: return new Decoup;
    case WindowId::Fly: return new Fly;
    case WindowId::Redress: return new Redress;
    case WindowId::Condo: return new Condo;
    case WindowId::FiltreLC: return new FiltreLC;
    case WindowId::Dissip: return new Dissip;
    case WindowId::Transfo: return new Transfo;
    case WindowId::TransHF: return new TransHF;
    case WindowId::ExHF: return new ExHF;
    case WindowId::Oscillo: return new Oscillo;
    }
    // This is reached only for a value outside the enumerators. With no default case, the compiler
    // can warn when a new WindowId lacks its case here.
    return nullptr;
}

}  // namespace volterna
