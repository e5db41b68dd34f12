# SPDX-License-Identifier: MIT
# The answers that the consumers (c/main.c, cxx/main.cpp) are given, and
# what each shows, byte for byte: read by the checks that build them.
cxx_input=$'4.7e-9\n70000'
cxx_expect="Capacitance [1 E-3 F] ? Capacitance = 4.7 E-9 F
Speed [1,500 rpm] ? Speed = 4,464 rpm
code of hd: 2
Total = 100,000
cf ERROR
vpr ERROR"
c_input=$'1234.5\n\nx'
c_expect="Length [2.5 mm] ? Length = 1,234.5 mm
Count [1,000] ? Count = 1,000
code of lu: 7
cf ERROR
vfmt 18: Total = 1,234.5 mm
Parts [4] ? 
VIN gave 2
Parts = 4
vpr ERROR
VPR of a 32-bit variable under d: -1"
