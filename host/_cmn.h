#pragma once

// Everything the module uses from the host's shared library package _cmn.
#include "host/CmnChecks.h"
#include "host/Mensagem.h"
#include "host/TBlendedBitBtn.h"
#include "host/TMessages.h"
#include "host/Trad.h"
