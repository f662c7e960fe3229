Dim v(3) As Double
Function F(x As Double) As Double
  If x < 1 Then Return x
  Return F(x / 2) + Val(Format(x, "0.00e")) + Val("1,5")
End Function
Sub Show(a As String)
  Print a
End Sub
Select Case 2
Case 1
  Show("one")
Case Else
  v(1) = F(10)
  Show(Str(v(1) + Pi))
End Select
