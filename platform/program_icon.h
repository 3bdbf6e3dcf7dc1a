// The programs' icon, painted rather than shipped as a file.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
