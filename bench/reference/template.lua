-- The plotting script, written the way a Lua programmer would: same input, same loop, same
-- function, same printed lines (C's "%+.5e" in place of the "+#.00000e" pattern).
local args = arg[1] or "-5;5;100"
local a, b, c = args:match("([^;]*);([^;]*);([^;]*)")
local xmin, xmax, NbrPt = tonumber(a), tonumber(b), math.tointeger(tonumber(c))
local sin, cos, fmt = math.sin, math.cos, string.format

local function F(x)
  local D
  D = sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)
  return D
end

local T = 1
local dx = (xmax - xmin) / NbrPt
print("start")
for i = 0, NbrPt do
  local x = xmin + dx*i
  local Y = F(x)
  print(fmt("%+.5e", x) .. ";" .. fmt("%+.5e", Y))
end
print("end")
