' Calls the registered Fraction class the way a script does: by ProgID, with
' literal and variable arguments. Ends with "<n> passed, <m> failed" and exits
' with m, since cscript itself reports no script error.
Option Explicit

Dim passed, failed
passed = 0
failed = 0

Sub Check(label, condition)
  If condition Then
    passed = passed + 1
  Else
    failed = failed + 1
    WScript.Echo "FAILED: " & label
  End If
End Sub

Dim f, a, b, number, description
Set f = CreateObject("Math.Fraction")

Check "a new object has Num empty", IsEmpty(f.Num)
Check "a new object has Den empty", IsEmpty(f.Den)

f.Add 2, 3
Check "Add(2, 3) is 5", f.Num = 5 And TypeName(f.Num) = "Integer"
f.Sbt 2, 3
Check "Sbt(2, 3) is -1", f.Num = -1
f.Mul 2, 3
Check "Mul(2, 3) is 6", f.Num = 6
f.Div 2, 3
Check "Div(2, 3) is 0.666...", TypeName(f.Num) = "Double" And Abs(f.Num - 2 / 3) < 1E-15

f.Den = 7
f.Num = "unused"
f.Add 1, 2
Check "Add(1, 2) is 3 whatever Num was", f.Num = 3
Check "Den stays 7", f.Den = 7

a = 10
b = 4
f.Sbt a, b
Check "Sbt(a, b) is 6", f.Num = 6
Check "a and b are unchanged", a = 10 And b = 4 And TypeName(a) = "Integer"
f.Div a, b
Check "Div(a, b) is 2.5", f.Num = 2.5

f.Add "12", "3"
Check "Add of two strings joins them", f.Num = "123"
f.Add Null, 1
Check "Add with Null is Null", IsNull(f.Num)

f.Add 2, 3
On Error Resume Next
f.Div 1, 0
number = Err.Number
description = Err.Description
On Error GoTo 0
Check "Div(1, 0) fails", number <> 0
Check "its description is 'Division by zero'", description = "Division by zero"
Check "Num keeps 5 after the failure", f.Num = 5

On Error Resume Next
f.Mul "abc", 2
number = Err.Number
description = Err.Description
On Error GoTo 0
Check "Mul('abc', 2) fails with 'Type mismatch'", number <> 0 And description = "Type mismatch"
Check "Num keeps 5 again", f.Num = 5

Dim g
Set g = CreateObject("Math.Fraction")
Check "objects are independent", IsEmpty(g.Num) And f.Num = 5

WScript.Echo passed & " passed, " & failed & " failed"
WScript.Quit failed
