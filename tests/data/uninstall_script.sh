#!/bin/sh
# Removes Tormiko Palvik once the program has ended.
i=0
while kill -0 4242 2>/dev/null && [ "$i" -lt 300 ]; do
    sleep 0.1
    i=$((i + 1))
done
if [ ! -f '/opt/a"b $x '\''c/Palvik' ] || [ -L '/opt/a"b $x '\''c/Palvik' ]; then
    rm -f -- "$0"
    exit 1
fi
rm -f -- '/opt/a"b $x '\''c/Palvik'
rm -f -- '/opt/a"b $x '\''c/Calc'
rm -f -- '/opt/a"b $x '\''c/Valuuta'
rm -f -- '/opt/a"b $x '\''c/Uus03.set'
rm -f -- '/opt/a"b $x '\''c/Uus04.set'
rm -f -- '/opt/a"b $x '\''c/Uus05.set'
rm -f -- '/opt/a"b $x '\''c/palvik.svg'
rm -f -- '/opt/a"b $x '\''c/Error.wav'
[ -L '/opt/a"b $x '\''c/translations' ] || rm -f -- '/opt/a"b $x '\''c/translations/qt_et.qm'
[ -L '/opt/a"b $x '\''c/translations' ] || rm -f -- '/opt/a"b $x '\''c/translations/palvik_et.qm'
[ -L '/opt/a"b $x '\''c/translations' ] || rm -f -- '/opt/a"b $x '\''c/translations/palvik_en.qm'
[ -L '/opt/a"b $x '\''c/translations' ] || rm -f -- '/opt/a"b $x '\''c/translations/palvik_ru.qm'
[ -L '/opt/a"b $x '\''c/translations' ] || rm -f -- '/opt/a"b $x '\''c/translations/valuuta_en.qm'
[ -L '/opt/a"b $x '\''c/translations' ] || rm -f -- '/opt/a"b $x '\''c/translations/valuuta_ru.qm'
[ -L '/opt/a"b $x '\''c/translations' ] || rm -f -- '/opt/a"b $x '\''c/translations/calc_en.qm'
[ -L '/opt/a"b $x '\''c/translations' ] || rm -f -- '/opt/a"b $x '\''c/translations/calc_ru.qm'
rmdir -- '/opt/a"b $x '\''c/translations' 2>/dev/null
rmdir -- '/opt/a"b $x '\''c' 2>/dev/null
rm -f -- "$0"
